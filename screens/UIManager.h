#pragma once
#include <functional>
#include <string>

#include "screens/GameState.h"

// The screen state machine. For now the state, the screens the level
// runtime opens and the icons it switches; the screens grow into it.
class UIManager {
public:
    static inline GameState state = GameState::loading;
    static inline GameState backState = GameState::mainView;
    // The fast-forward icon over the level.
    static inline bool fastForwardIcon = false;
    static inline int lastCompletedLevel = 0;
    static inline bool lastCompletedFirstTime = false;
    static inline int noInternetPopups = 0;
    static inline int savingFailedPopups = 0;

    // Stores the new state unless it is the current one and not forced.
    // Entering the game view starts the player's current level.
    static void StateDidChange(GameState newState, bool forceState = false);
    // The level-complete view for a won level.
    static void LevelCompleted(int level_id, bool firstTime);
    static void ShowNoInternetPopup(bool displayHomeScreenButton, std::function<void()> onRetryClicked = {},
                                    std::function<void()> onHomeClicked = {});
    static void BackButtonTapped();
    // The player's progress could not be stored (a full disk): the player is told.
    static void ShowSavingFailedPopup();

    // A short message over every screen (MessageToast), for `seconds` of real time.
    static inline std::string message;
    static inline double messageUntil = -1.0;
    static void ShowMessage(std::string text, double seconds = 4.0);
    static bool MessageShowing(double now) { return !message.empty() && now < messageUntil; }
};
