#pragma once
#include "screens/ViewScript.h"

class StagePicker2;

// The picker of the very hard levels (picker 2), rebuilt on every showing;
// the first showing after enough of them are solved plays the unlock of
// their next stage.
class InsaneView : public ViewScript {
public:
    static inline InsaneView* instance = nullptr;
    // The stage the unlock plays for, once the player has solved enough.
    static constexpr int badgeStageId = 35;

    StagePicker2* stagePicker = nullptr;

    void Show() override;
    void Unlock(int stageIndex);

protected:
    void Awake() override;
    void OnDestroy() override;
    void BuildWidgets(engine::GameObject& into) override;
};
