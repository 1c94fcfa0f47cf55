#pragma once
#include <cstdint>
#include <functional>

#include "engine/Ease.h"

namespace engine {

class TweenEngine;

// Refers to a running tween; its setters are chained after creation:
//   tweens.Move(*obj, target, 0.3f).SetEase(ease).SetOnComplete(done);
// A handle whose tween has ended (or never got a slot) ignores the setters.
class TweenHandle {
public:
    TweenHandle() = default;
    TweenHandle(TweenEngine* engine, std::uint64_t id) : engine_(engine), id_(id) {}

    std::uint64_t id() const { return id_; }
    bool running() const;
    explicit operator bool() const { return running(); }

    TweenHandle& SetEase(EaseFunction ease);
    TweenHandle& SetDelay(float seconds);
    TweenHandle& SetOnComplete(std::function<void()> onComplete);
    // Runs on unscaled time (screens that animate while the game is paused).
    TweenHandle& SetIgnoreTimeScale(bool ignore = true);
    // Stops the tween; with complete it first jumps to its end and completes.
    void Kill(bool complete = false);

private:
    TweenEngine* engine_ = nullptr;
    std::uint64_t id_ = 0;
};

} // namespace engine
