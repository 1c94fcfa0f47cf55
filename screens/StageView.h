#pragma once
#include "screens/ViewScript.h"

class StagePicker2;

// The stage picker of the main map, shown over the main menu: the carousel
// of stages, built on its first showing; later showings refresh its page.
class StageView : public ViewScript {
public:
    static inline StageView* instance = nullptr;
    // The stage the last scroll to a locked stage went to (0 for none).
    static inline int scrolledToStage = 0;

    StagePicker2* stagePicker = nullptr;
    engine::GameObject* lockedCaveButton = nullptr;
    bool didSetup = false;

    void Show() override;
    void Hide() override;
    void Unlock(int nextStageID);
    // Slides the carousel to the stage (one the player was sent to).
    static void ScrollLockedStage(int stageId);
    void OnMyCaveClicked();

protected:
    void Awake() override;
    void OnDestroy() override;
    void BuildWidgets(engine::GameObject& into) override;
};
