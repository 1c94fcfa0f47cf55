#pragma once
#include "screens/ViewScript.h"

// The screen after a won level; "Next" plays the next level of the
// catalogue.
class LevelCompleteView : public ViewScript {
public:
    static inline LevelCompleteView* instance = nullptr;

    // A first completion unlocks the stage's next level, so the next start
    // of the game resumes there; the stage bar shows the level done.
    void Show(int level_id, bool firstTime);
    using ViewScript::Show;

protected:
    void Awake() override;
    void OnDestroy() override;
    void BuildWidgets(engine::GameObject& into) override;
};
