#pragma once
#include "core/solution/ISolutionTouch.h"
#include "level/solution/AutoTouchSimulator.h"
#include "level/solution/GuidedDrag.h"
#include "level/solution/HintFlow.h"
#include "level/solution/SolutionPlayer.h"
#include "level/solution/SolutionRecorder.h"

class GameManager;
class ISolutionStore;

// The level runtime's solution work: recording and playback each physics
// step, the touch side of both, and the hint button.
class SolutionDriver : public ISolutionTouch {
public:
    explicit SolutionDriver(GameManager& game);

    SolutionRecorder recorder;
    SolutionPlayer player;
    HintFlow hint;
    AutoTouchSimulator autoTouch;
    GuidedDrag guided;
    // Absent in bare headless runs: no hint is bought or stored there.
    ISolutionStore* store = nullptr;

    void SetStore(ISolutionStore* solutionStore);
    // The game manager's step: recording first, then playback.
    void Step();
    void StartAutoTouches();
    // The level was torn down: the hand and the recording marker go out
    // of sight and the dotted path is cleared.
    void LevelCleanedUp();

    bool TakesTouchesWhilePaused() const override;
    bool IsRecording() const override;
    bool PlaysItself() const override;
    void ResumeGuidedLevel() override;
    void TouchBegan() override;
    void TouchEnded() override;
    bool TouchMoved(glm::vec2 pos) override;

private:
    int FingersDown() const;

    GameManager& game_;
};
