/*
 * Passes the store's screen calls on to the static screen manager unchanged, keeping no state.
 */
#include "screens/UIScreenHooks.h"

#include "screens/UIManager.h"

void UIScreenHooks::UpdateSolutionsWallet(int solutions, bool unlocked) {
    UIManager::UpdateSolutionsWallet(solutions, unlocked);
}

void UIScreenHooks::ShowGameplayUpdatePopup() { UIManager::ShowGameplayUpdatePopup(); }
