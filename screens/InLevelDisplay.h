#pragma once
#include "screens/ViewScript.h"

namespace engine {
class TextRenderer;
}
class LocalDB;
class PlayerData;

// The display over a running level: the level's name, the player's coins
// and the restart button. Shown while the game view is.
class InLevelDisplay : public ViewScript {
public:
    // The bar along the top of the screen, in pixels: the level is framed
    // below it.
    static constexpr float topBarHeight = 80.0f;

    // Set by the scene; without them the texts stay empty.
    LocalDB* localDB = nullptr;
    PlayerData* playerData = nullptr;

protected:
    void BuildWidgets(engine::GameObject& into) override;
    void Update() override;

private:
    void RefreshTexts();

    engine::TextRenderer* levelName_ = nullptr;
    engine::TextRenderer* coins_ = nullptr;
    int shownLevel_ = -1;
};
