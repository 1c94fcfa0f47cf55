#pragma once
#include "engine/Component.h"

class MinerScript;
class SolutionPlayback;
class SolutionPlaybackFrame;

// A miner's side of recorded solutions: writes its changes into the frame
// of each recorded step and, while a solution plays, takes the recorded
// positions and states instead of deciding for itself.
class SolutionPlaybackHandler : public engine::Component {
public:
    // Below this a walking miner's step is not worth an entry.
    static constexpr float minMove = 0.02f;

    explicit SolutionPlaybackHandler(MinerScript& minerScript) : minerScript(minerScript) {}

    MinerScript& minerScript;

    void StartPlayback();
    void EndPlayback();
    void PausePlaybackAnim();
    void ResumePlaybackAnim();
    void RecordChanges(SolutionPlaybackFrame& frame);
    void Playback(const SolutionPlayback& playback);
    void FixedUpdatePlaybackSolution();

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    bool AnimationRuns() const;
    // False when a climb has not moved sideways yet: the state waits.
    bool LeaveState();
    void EnterState();
    void Animate(float stepSpeed);

    // Stands in for a disabled animator on miners without one.
    bool animPaused_ = false;
};
