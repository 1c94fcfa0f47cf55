#pragma once
#include "screens/GameState.h"

// The screen state machine. For now only the state itself: the screens grow
// into StateDidChange.
class UIManager {
public:
    static inline GameState state = GameState::loading;

    // Stores the new state unless it is the current one and not forced.
    static void StateDidChange(GameState newState, bool forceState = false);
};
