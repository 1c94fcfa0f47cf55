#pragma once
#include <glm/vec2.hpp>

// The touch handler's side of recording and following solutions.
class ISolutionTouch {
public:
    virtual ~ISolutionTouch() = default;
    // Recording and playback take touches while physics stands still.
    virtual bool TakesTouchesWhilePaused() const = 0;
    virtual bool IsRecording() const = 0;
    // A playback with automatic touches: nothing from a real finger cuts.
    virtual bool PlaysItself() const = 0;
    // Any touch on the level: the paused guided first level starts moving.
    virtual void ResumeGuidedLevel() = 0;
    virtual void TouchBegan() = 0;
    virtual void TouchEnded() = 0;
    // A finger down or moving at `pos` (world units); true when the
    // solution took it, so that it must not dig freely.
    virtual bool TouchMoved(glm::vec2 pos) = 0;
};
