#pragma once
#include <functional>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "platform/ConnectivityChecker.h"
#include "screens/GameState.h"

namespace engine::ui {
class RectTransform;
class Text;
} // namespace engine::ui
namespace platform {
class Preferences;
}
class LocalDB;
class PlayerData;

// The screen state machine: every change of the full-screen context goes
// through StateDidChange, which hides and shows the screens of the target
// state, pauses or resumes the level behind them, reports the screen and
// records the state. Popups open over the current screen without a change.
// The scene component lives on the interface canvas; one per scene.
class UIManager : public engine::Component {
public:
    static inline UIManager* instance = nullptr;
    static inline GameState state = GameState::loading;
    static inline GameState backState = GameState::mainView;
    // The last won level handed to the level-complete view.
    static inline int lastCompletedLevel = 0;
    static inline bool lastCompletedFirstTime = false;
    // Wins whose progress could not be stored, told to the player.
    static inline int savingFailedPopups = 0;

    // Set by the scene; without them the screens show no level data.
    LocalDB* localDB = nullptr;
    PlayerData* playerData = nullptr;
    platform::Preferences* preferences = nullptr;
    engine::ui::RectTransform* canvasTransform = nullptr;
    engine::ui::Text* solutionsLabel = nullptr;
    engine::GameObject* solutionsIcon = nullptr;
    engine::GameObject* fastForwardIcon = nullptr;
    // Builds the no-internet popup under the given parent: its texts and
    // buttons in hierarchy order are the title, its shadow, the body; a
    // close button, retry, and home (inside a parent of its own).
    std::function<engine::GameObject*(engine::GameObject& parent)> noInternetPopupTemplate;
    engine::GameObject* noInternetPopup = nullptr;
    std::vector<std::string> noInternetLocalizationKeys;
    // The gameplay-update popup: texts in hierarchy order are the title, its
    // shadow, the body, then the buttons' labels; every button closes it.
    std::function<engine::GameObject*(engine::GameObject& parent)> gameInfoPopup;
    engine::GameObject* popupInstance = nullptr;
    std::vector<std::string> gameUpdateLocalizationKeys;

    // Returns at once when not forced and already in that state. A game-view
    // request opens the level two frames later (EnterGameView); without a
    // UIManager (bare headless runs) it opens the level at once.
    static void StateDidChange(GameState newState, bool forceState = false);
    // True while a request for the game view waits for its frames.
    static bool IsEnteringGameView() { return enteringGameView_ > 0; }
    // Runs a tap that starts a level unless one is already being started, so
    // a double tap starts it once.
    static void StartsLevel(const std::function<void()>& tap);

    static void LevelCompleted(int level_id, bool firstTime);
    // Every level of the main map is solved: the analytics event and, at
    // most three times an install, the offer to become a level maker.
    static void AllLevelsSolved(int levels, bool firstTime);
    static void LevelMakerYesTapped();
    static void BackButtonTapped();
    static void NextLevelTapped();
    // A picker's open cell was tapped: its level opens, and back from it
    // leads to that picker.
    static void LevelCellTapped(int level_id);
    static void OkTapped() { StateDidChange(GameState::stageView, false); }
    static void CheckForBannerAds();
    static void UpdateSolutionsWallet(int solutions, bool unlocked);
    static void ShowFastForwardIcon(bool shown);
    // "#"-less hexadecimal RGB or RGBA; opaque black for an empty or bad text.
    static glm::vec4 GetButtonColorHexValue(const std::string& buttonHexColor);

    static void ShowNoInternetPopup(bool displayHomeScreenButton, std::function<void()> onRetryClicked = {},
                                    std::function<void()> onHomeClicked = {});
    static void ShowGameplayUpdatePopup();
    // The player's progress could not be stored (a full disk): the player is told.
    static void ShowSavingFailedPopup();

    // A short message over every screen (MessageToast), for `seconds` of real time.
    static inline std::string message;
    static inline double messageUntil = -1.0;
    static void ShowMessage(std::string text, double seconds = 4.0);
    static bool MessageShowing(double now) { return !message.empty() && now < messageUntil; }
    static bool IsNoInternetPopupShown() { return instance && instance->noInternetPopup; }
    void closePopup(engine::GameObject*& popup, const std::function<void()>& callback);

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    static void EnterMainView(GameState newState);
    static void Pause();
    static void ScreenViewed(const std::string& name);
    static void ShowLevelPlate();
    engine::Routine EnterGameView(GameState newState);
    // The game view's entry at once, for runs without screens.
    static void OpenLevelNow(GameState newState);
    void BuildNoInternetPopup(bool displayHomeScreenButton, std::function<void()> onRetryClicked,
                              std::function<void()> onHomeClicked);

    static inline int enteringGameView_ = 0;
    platform::ConnectivityChecker::Token connectivityToken_ = 0;
};
