#pragma once
#include "screens/ViewScript.h"

// The overlay of a lost attempt, faded in shortly after the loss so the
// player sees what happened; "Restart" tries the level again.
class GameOverView : public ViewScript {
public:
    static inline GameOverView* instance = nullptr;

protected:
    void Awake() override;
    void OnDestroy() override;
    void BuildWidgets(engine::GameObject& into) override;
};
