#pragma once
#include <vector>

#include "core/solution/DragPos.h"

class TutorialHand;

// Walks the tutorial hand along the finger path still to trace: one drag
// point every 2 physics steps, a rest of 22 steps at the end before it
// starts again, and out of sight for 12 steps after a touch. On the first
// tutorial step it opens the tutorial's dialog instead.
class HandGuidance {
public:
    static constexpr int stepsPerPoint = 2;
    static constexpr int restAtEnd = 22;
    static constexpr int restAfterTouch = 12;

    // The guided first level is playing.
    bool solutionDragTut = false;
    // The drag point the hand is on, and the steps until it moves on.
    int solutionDragTutIndex = 0;
    int solutionDragTutPause = 0;
    // The remote switch "disable_ftue_level_1_dialog": skip the dialog.
    bool disableFtueLevel1Dialog = false;
    // The finger is down away from the path, so it digs nothing: the hand
    // stays on the point to trace and taps there, to show where to go.
    bool fingerOffPath = false;
    static constexpr int offPathTapSteps = 10;

    // The guided level starts: the hand from the path's start, at once.
    void Begin();
    // One physics step of the finger part. `touched`: a finger (or the
    // automatic one) is on the path, so the hand keeps out of its way.
    void Step(TutorialHand* hand, const std::vector<DragPos>& dragList, int solutionDragIndex, bool touched);

private:
    int offPathSteps_ = 0;
    void TapWhereToStart(TutorialHand* hand, const std::vector<DragPos>& dragList, int solutionDragIndex);
    // The hand on the next point, or the tutorial's dialog first.
    void ShowNextPoint(TutorialHand* hand, const std::vector<DragPos>& dragList);
};
