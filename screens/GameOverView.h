#pragma once
#include "screens/ViewScript.h"

// The overlay of a lost attempt, faded in shortly after the loss so the
// player sees what happened; "Restart" tries the level again.
class GameOverView : public ViewScript {
public:
    static constexpr double showDelay = 0.5;

protected:
    void BuildWidgets(engine::GameObject& into) override;
    void Update() override;

private:
    double lostSince_ = -1.0;
};
