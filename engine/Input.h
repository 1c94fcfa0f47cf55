#pragma once
#include <glm/glm.hpp>
#include <vector>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    glm::vec2 position{0.0f};      // screen pixels, origin bottom left
    glm::vec2 deltaPosition{0.0f}; // since the last frame
    TouchPhase phase = TouchPhase::Began;
};

// This frame's touches. The platform layer (SDL touch and mouse, or a script
// in headless runs) fills it before each frame.
class Input {
public:
    const std::vector<Touch>& touches() const { return touches_; }
    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& GetTouch(int index) const { return touches_.at(static_cast<std::size_t>(index)); }
    bool multiTouchEnabled = true;

    glm::vec2 screenSize{1080.0f, 1920.0f};

    void SetTouches(std::vector<Touch> touches) { touches_ = std::move(touches); }

private:
    std::vector<Touch> touches_;
};

} // namespace engine
