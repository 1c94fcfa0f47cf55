#pragma once
#include "screens/ViewScript.h"

// The main menu: the game's name and "Play", which opens the player's
// current level. Shown while the screen state is the main view.
class MainMenuView : public ViewScript {
protected:
    void BuildWidgets(engine::GameObject& into) override;
    void Update() override;
};
