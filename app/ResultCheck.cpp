/*
 * Drives a shown level to a won or lost result and then inspects the screen that follows. Feed is
 * a small state machine advanced once per frame: it waits for the built level, calls Decide, waits
 * again for the result screen, and checks it a single time. `frames_` serves both waits, so Decide
 * sets it back to zero between them.
 */
#include "app/ResultCheck.h"

#include <cstdio>

#include "app/LayoutCheck.h"
#include "core/DeathCause.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "level/GameManager.h"
#include "miners/MinerScript.h"
#include "screens/GameOverView.h"
#include "screens/LevelCompleteView.h"
#include "screens/TutorialDialogView.h"
#include "screens/TutorialManager.h"
#include "screens/UIManager.h"
#include "store/PlayerData.h"

void ResultCheck::Feed(engine::Engine& engine) {
    if (checked_) return;
    // An open tutorial would cover the level, so its dialogs are closed first. One may follow
    // another, hence the loop; the limit of ten keeps a dialog that will not close from hanging
    // the frame.
    if (TutorialManager* tutorial = TutorialManager::instance)
        for (int i = 0; i < 10 && tutorial->isTutorialDisplaying && tutorial->tutorialDialogView; ++i)
            tutorial->tutorialDialogView->closeDialog();
    if (!decided_) {
        const GameManager* game = GameManager::instance;
        const bool shown = UIManager::state == GameState::gameView && game && !game->buildRunning && game->levelData;
        // The count moves only on frames where the level is shown and built, so with settleFrames
        // at 3 the third such frame decides.
        if (shown && ++frames_ >= settleFrames) Decide();
        return;
    }
    if (++frames_ < screenFrames) return;
    ViewScript* view = result_ == Result::won ? static_cast<ViewScript*>(LevelCompleteView::instance)
                                              : static_cast<ViewScript*>(GameOverView::instance);
    const GameState expected = result_ == Result::won ? GameState::levelCompletedView : GameState::gameOverView;
    // Set before the tests below, so a missing screen also counts as checked and ends the wait,
    // with a failure and an empty summary.
    checked_ = true;
    if (!view || !view->container->activeInHierarchy() || UIManager::state != expected) {
        failures_.push_back("the result screen is not shown");
        return;
    }
    std::size_t controls = 0, texts = 0;
    failures_ = LayoutCheck::CheckScreen(engine, *view->container, controls, texts);
    char line[160];
    std::snprintf(line, sizeof line, "result layout: %zu controls and %zu texts on %.0fx%.0f", controls, texts,
                  engine.input().screenSize.x, engine.input().screenSize.y);
    summary_ = line;
}

void ResultCheck::Decide() {
    GameManager& game = *GameManager::instance;
    decided_ = true;
    frames_ = 0;
    if (result_ == Result::lost) {
        // One death is enough here, so only the first miner falls.
        if (!game.minerList.empty() && game.minerList.front()) game.minerList.front()->StartDead(DeathCause::Fall);
        return;
    }
    if (game.playerData) game.playerData->CollectGold(0, coinsCollected);
    // What each miner's exit walk reports when it ends.
    for (const auto& miner : game.minerList)
        if (miner && !miner->isMonster) game.MinerDidExit(*miner);
}
