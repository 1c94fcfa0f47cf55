#pragma once

// The stage carousel; it only remembers where it was asked to scroll.
class StageView {
public:
    static inline int scrolledToStage = 0;
    static void ScrollLockedStage(int stageId) { scrolledToStage = stageId; }
};
