#pragma once
#include <functional>
#include <glm/glm.hpp>

#include "platform/InputSource.h"

union SDL_Event;

namespace platform {

class SdlWindow;

// Window size in points and the drawable size in pixels (they differ on
// high-density screens).
struct ScreenGeometry {
    glm::ivec2 windowSize{1};
    glm::ivec2 drawableSize{1};
};

// SDL mouse and touch events. The mouse acts as finger 0; touch fingers are
// numbered from 1 in the order they go down. Positions are drawable pixels
// with the origin at the bottom left.
class SdlInputSource : public InputSource {
public:
    explicit SdlInputSource(const SdlWindow& window);
    explicit SdlInputSource(std::function<ScreenGeometry()> geometry) : geometry_(std::move(geometry)) {}
    bool Poll(TouchTracker& touches) override;
    bool LeftAltHeld() const override;

private:
    void Handle(const SDL_Event& event, TouchTracker& touches);
    glm::vec2 FromWindowPoint(int x, int y) const;
    glm::vec2 FromNormalized(float x, float y) const;
    int FingerSlot(long long sdlFingerId, bool create);

    std::function<ScreenGeometry()> geometry_;
    bool quit_ = false;
    bool leftAlt_ = false;
    static constexpr int kMaxFingers = 10;
    long long slots_[kMaxFingers] = {};
    bool used_[kMaxFingers] = {};
};

} // namespace platform
