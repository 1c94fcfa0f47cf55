/*
 * Lays a dark bar over the top of the screen and, while shown, copies the player's coins and level
 * name into its labels once per update.
 */
#include "screens/InLevelDisplay.h"

#include <string>

#include "screens/LevelCommands.h"
#include "engine/render/TextRenderer.h"
#include "screens/GameView.h"
#include "screens/widgets/ScreenWidgets.h"
#include "store/LocalDB.h"
#include "store/PlayerData.h"

void InLevelDisplay::BuildWidgets(engine::GameObject& into) {
    // The bar's centre lies half its height below the edge: 80 high and 40 down, so it touches the
    // top.
    ScreenWidgets::AddPanel(into, {0.5f, 1.0f}, {0.0f, -topBarHeight * 0.5f}, {8192.0f, topBarHeight},
                            {0.0f, 0.0f, 0.0f, 0.45f});
    levelName_ = ScreenWidgets::AddLabel(into, {0.5f, 1.0f}, {0.0f, -40.0f}, 34.0f, "");
    coins_ = ScreenWidgets::AddLabel(into, {0.0f, 1.0f}, {16.0f, -40.0f}, 28.0f, "", {0.0f, 0.5f});
    ScreenWidgets::AddButton(into, {1.0f, 1.0f}, {-80.0f, -40.0f}, {136.0f, 60.0f}, "Restart", [] { LevelCommands::Run(LevelCommands::current.restart); });
}

void InLevelDisplay::Update() {
    ShowWhile(GameView::instance().active);
    if (isActive) RefreshTexts();
}

void InLevelDisplay::RefreshTexts() {
    if (!playerData) return;
    coins_->text = "Coins: " + std::to_string(playerData->Coins());
    // Coins are written on each call, the name only when the level changes. Without a database
    // shownLevel_ stays old, so the name is looked up once there is one.
    if (shownLevel_ == playerData->level_id || !localDB) return;
    shownLevel_ = playerData->level_id;
    levelName_->text = localDB->GetNameOfLevel(shownLevel_);
}
