#pragma once
#include "engine/Input.h"
#include "engine/Routine.h"

class GameManager;
class ISolutionTouch;
class SolutionCursor;

// Traces the shown finger paths by itself, one drag point per frame (more
// under fast forward), and lifts the finger at each path's end.
class AutoTouchSimulator {
public:
    static constexpr int fakeFingerId = 10;

    AutoTouchSimulator(GameManager& game, SolutionCursor& cursor, ISolutionTouch& touches) :
        game_(game), cursor_(cursor), touches_(touches) {}

    engine::Touch fakeTouch{fakeFingerId, {0.0f, 0.0f}, {0.0f, 0.0f}, engine::TouchPhase::Ended};

    engine::Routine Co_AutoSimulateTouch();
    // One frame of it; public for the headless runner's fixed frames.
    void Tick(float timeScale);

private:
    void Pass();

    GameManager& game_;
    SolutionCursor& cursor_;
    ISolutionTouch& touches_;
};
