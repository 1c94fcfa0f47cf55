#pragma once
#include <functional>

#include "engine/TweenHandle.h"

namespace engine {

// Tweens that run one after another: each starts when the previous ends,
// taking its start value then. The sequence completes after its last step.
class TweenSequence {
public:
    TweenSequence() = default;
    TweenSequence(TweenEngine* engine, TweenHandle handle) : engine_(engine), handle_(handle) {}

    TweenSequence& Append(TweenHandle tween);
    TweenSequence& AppendDelay(float seconds);
    TweenSequence& AppendCallback(std::function<void()> call);
    TweenHandle& handle() { return handle_; }

private:
    TweenEngine* engine_ = nullptr;
    TweenHandle handle_;
};

} // namespace engine
