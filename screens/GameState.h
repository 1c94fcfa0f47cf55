/*
 * Names the screens and level steps that UIManager::StateDidChange is asked to enter.
 */
#pragma once

enum class GameState {
    loading = 0,
    mainView = 1,
    stageView = 2,
    shopView = 3,
    settingsView = 4,
    gameView = 5,
    levelCompletedView = 6,
    gameOverView = 7,
    nextLevel = 8,
    levelEditorMenuView = 9,
    levelEditor = 10,
    insaneView = 11,
};
