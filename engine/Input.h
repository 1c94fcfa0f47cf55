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
// in headless runs) fills it before each frame. Every frame's touches also
// queue for the next physics step, where play takes them (a frame without a
// step passes its touches on to the next one), so the terrain changes at the
// same step whatever the frame rate.
class Input {
public:
    static constexpr std::size_t maxQueuedStepTouches = 4096;

    const std::vector<Touch>& touches() const { return touches_; }
    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& GetTouch(int index) const { return touches_.at(static_cast<std::size_t>(index)); }
    bool multiTouchEnabled = true;

    glm::vec2 screenSize{1080.0f, 1920.0f};
    // Pixels at each edge hidden by a notch or rounded corners: left, bottom,
    // right, top. Zero on a desktop window.
    glm::vec4 safeAreaInsets{0.0f};
    // The keyboard's left Alt key, where there is a keyboard (staff tools).
    bool leftAltHeld = false;

    void SetTouches(std::vector<Touch> touches) {
        QueueStepTouches(touches);
        touches_ = std::move(touches);
    }
    // Touches for the next physics step only (a script's strokes).
    void QueueStepTouches(const std::vector<Touch>& touches) {
        for (const Touch& t : touches)
            if (stepTouches_.size() < maxQueuedStepTouches) stepTouches_.push_back(t);
    }
    // The touches queued for this step, in order; taken in FixedUpdate.
    const std::vector<Touch>& stepTouches() const { return stepTouches_; }
    // The step is over: its touches are gone.
    void StepTouchesTaken() { stepTouches_.clear(); }

private:
    std::vector<Touch> touches_;
    std::vector<Touch> stepTouches_;
};

} // namespace engine
