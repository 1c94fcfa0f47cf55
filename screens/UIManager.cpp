#include "screens/UIManager.h"

void UIManager::StateDidChange(GameState newState, bool forceState) {
    if (newState == state && !forceState) return;
    state = newState;
}
