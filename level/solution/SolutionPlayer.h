#pragma once
#include "core/solution/SolutionCursor.h"
#include "engine/Routine.h"
#include "level/solution/DeferredRockBreaks.h"
#include "level/solution/HandGuidance.h"
#include "level/solution/PlaybackEntryPlayer.h"

class GameManager;
class SolutionScript;

// Plays a solution back one frame per physics step: the recorded frames
// move miners and props, then the section's finger path waits to be traced.
class SolutionPlayer {
public:
    explicit SolutionPlayer(GameManager& game) : game_(game), entries_(game, breaks) {}

    SolutionCursor cursor;
    DeferredRockBreaks breaks;
    HandGuidance guidance;
    // The dotted path; none in headless runs.
    SolutionScript* solutionArrow = nullptr;

    // Sets the playback going from section 0 once this frame has ended.
    void BeginPlayback(Solution solution);
    // The guided first level: plays at once, with the physics as it stands
    // and the miners left to themselves.
    void BeginGuidedPlayback(Solution solution);
    void Stop();
    bool Started() const { return started_; }

    void PlaybackStep();
    // The tracing finger (or the automatic one) was lifted.
    void TouchEnded();

    void StartPlayback();
    void EndPlayback();
    void PausePlaybackAnim();
    void ResumePlaybackAnim();
    int FingersDown() const;

private:
    engine::Routine StartPlaybackDelayed();
    void PlayFrame();
    void FingerPart();
    void StartBreaks();

    GameManager& game_;
    PlaybackEntryPlayer entries_;
    bool started_ = false;
};
