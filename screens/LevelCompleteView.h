#pragma once
#include "screens/ViewScript.h"

class LocalDB;

// The screen after a won level; "Next" plays the next level of the
// catalogue.
class LevelCompleteView : public ViewScript {
public:
    static inline LevelCompleteView* instance = nullptr;

    // Set by the scene; without it the next level is not unlocked here.
    LocalDB* localDB = nullptr;

    // A first completion unlocks the stage's next level, so the next start
    // of the game resumes there.
    void Setup(int level_id, bool firstTime);

protected:
    void Awake() override;
    void OnDestroy() override;
    void BuildWidgets(engine::GameObject& into) override;
    void Update() override;
};
