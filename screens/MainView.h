#pragma once
#include "screens/ViewScript.h"

// The main menu over the level: the game's name and "Play", which opens the
// player's current level.
class MainView : public ViewScript {
public:
    static inline MainView* instance = nullptr;

    void PlayButtonTapped();

protected:
    void Awake() override;
    void OnDestroy() override;
    void BuildWidgets(engine::GameObject& into) override;
};
