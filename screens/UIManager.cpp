#include "screens/UIManager.h"

#include <string>

#include "screens/LevelCommands.h"
#include "core/Logger.h"
#include "engine/Time.h"
#include "screens/GameView.h"
#include "screens/LevelCompleteView.h"

void UIManager::StateDidChange(GameState newState, bool forceState) {
    if (newState == state && !forceState) return;
    if (newState == GameState::gameView && LevelCommands::current.enterGameView) {
        // Set after the level is started, as the view opens over it.
        LevelCommands::current.enterGameView();
        GameView::instance().active = true;
    }
    if (newState != GameState::gameView && newState != GameState::gameOverView) GameView::instance().active = false;
    state = newState;
}

void UIManager::LevelCompleted(int level_id, bool firstTime) {
    Logger::Log("LevelCompleted " + std::to_string(level_id) + (firstTime ? " first time" : ""));
    lastCompletedLevel = level_id;
    lastCompletedFirstTime = firstTime;
    // Credits the level's coins and stores the next level, so a restart of
    // the game opens that one even when "Next" was never tapped.
    if (LevelCommands::current.creditCompletedLevel) LevelCommands::current.creditCompletedLevel(level_id);
    if (LevelCompleteView::instance) LevelCompleteView::instance->Setup(level_id, firstTime);
    StateDidChange(GameState::levelCompletedView);
}

void UIManager::ShowNoInternetPopup(bool, std::function<void()>, std::function<void()>) { ++noInternetPopups; }

void UIManager::ShowSavingFailedPopup() {
    ++savingFailedPopups;
    Logger::Error("Your progress could not be saved: the device may be full. Free some space and play the level again.");
}

void UIManager::ShowMessage(std::string text, double seconds) {
    Logger::Log("Message: " + text);
    message = std::move(text);
    messageUntil = engine::Time::unscaledTime() + seconds;
}

void UIManager::BackButtonTapped() {
    Logger::Log("Back button tapped");
    StateDidChange(backState);
}
