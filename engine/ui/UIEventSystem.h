#pragma once
#include <map>

#include <glm/vec2.hpp>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine::ui {

class Graphic;
class PointerHandler;

// Sends each frame's touches to the widgets under them (see PointerHandler)
// and tells the level which fingers belong to the interface. One per scene.
class UIEventSystem : public Component {
public:
    // Pixels a finger moves before its touch becomes a drag.
    static constexpr float dragThreshold = 10.0f;

    // The topmost graphic that takes touches at the screen pixel, over every
    // canvas; null when the pixel shows only the level.
    static Graphic* Raycast(Scene& scene, glm::vec2 pixel);
    // True when the finger went down on the interface: its touches are the
    // interface's until it lifts, so a stroke that starts on the cave keeps
    // digging when it crosses a control. A finger that starts its touch in
    // this frame is judged where it is.
    static bool IsPointerOverControl(int fingerId);

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    struct Finger {
        Ref<PointerHandler> press;
        Ref<PointerHandler> drag;
        glm::vec2 pressPosition{0.0f};
        glm::vec2 last{0.0f};
        bool dragging = false;
        bool onControl = false;
        bool seen = false;
    };
    void Began(int fingerId, glm::vec2 at);
    void Moved(Finger& finger, int fingerId, glm::vec2 at);
    void Ended(Finger& finger, int fingerId, glm::vec2 at, bool canceled);

    static inline UIEventSystem* current_ = nullptr;
    std::map<int, Finger> fingers_;
};

} // namespace engine::ui
