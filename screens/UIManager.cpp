/*
 * Switches the game between its full-screen views and handles the taps, wins and popups around
 * those switches. Most methods are static and reach the views through their `instance` pointers
 * and the level through LevelCommands, so they also work when a view or the scene component is
 * absent. StateDidChange is the hub: menu states are entered within the call, while a game-view
 * request raises enteringGameView_ and is finished later by the EnterGameView routine. Until that
 * routine ends, `state` still names the previous screen and StartsLevel drops further taps. A win
 * enters through LevelCompleted, which shows its view and credits the level before it changes the
 * state.
 */
#include "screens/UIManager.h"

#include <charconv>
#include <stdexcept>

#include "core/EditState.h"
#include "core/GameGlobals.h"
#include "core/LocalizationManager.h"
#include "core/Logger.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "monetisation/CloudService.h"
#include "monetisation/GJAnalyticsManager.h"
#include "platform/Preferences.h"
#include "platform/WebBrowser.h"
#include "screens/GameOverView.h"
#include "screens/GameView.h"
#include "screens/InsaneView.h"
#include "screens/LevelCommands.h"
#include "screens/LevelCompleteView.h"
#include "screens/LevelPlateScript.h"
#include "screens/MainView.h"
#include "screens/PopupView.h"
#include "screens/SkipButton.h"
#include "screens/StageView.h"
#include "store/LocalDB.h"
#include "store/PlayerData.h"
#include "store/RemoteConfigHandler.h"

namespace {

// LevelCompleted calls AllLevelsSolved for this picker alone.
constexpr int kMainPickerId = 1;

// A view that is not in the scene is skipped, so the state changes can name their views without
// checking for them first.
template <class View>
void HideView() {
    if (View::instance) View::instance->Hide();
}

template <class View>
void ShowView() {
    if (View::instance) View::instance->Show();
}

} // namespace

// The first component to wake keeps the role; a later one returns before it can touch the shared
// fields. The counter is static and outlives a scene, so it is cleared here: a leftover 1 from a
// routine that never reached its end would make StartsLevel ignore every tap.
void UIManager::Awake() {
    if (instance) return;
    instance = this;
    backState = GameState::mainView;
    enteringGameView_ = 0;
    if (fastForwardIcon) fastForwardIcon->SetActive(false);
}

// A duplicate that goes away must not clear the pointer of the registered component.
void UIManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

// Awake has to run first, because only the registered component listens. The listener captures
// `this`, so the token is kept for OnDisable to remove it.
void UIManager::OnEnable() {
    if (instance != this) return;
    connectivityToken_ =
        platform::ConnectivityChecker::Instance().AddListener([this](bool connected, const std::string&) {
            // The popup goes by itself when the connection comes back.
            if (connected && noInternetPopup) closePopup(noInternetPopup, {});
        });
}

void UIManager::OnDisable() { platform::ConnectivityChecker::Instance().RemoveListener(connectivityToken_); }

// Only the registered component ticks, so a duplicate cannot advance the checker twice in a frame.
// Unscaled time keeps the checks going when game time is slowed or stopped.
void UIManager::Update() {
    if (instance == this) platform::ConnectivityChecker::Instance().Tick(engine::Time::unscaledDeltaTime());
}

void UIManager::Pause() { LevelCommands::Run(LevelCommands::current.pausePhysics); }

void UIManager::ScreenViewed(const std::string& name) {
    if (GJAnalyticsManager::instance) GJAnalyticsManager::instance->ScreenViewed(name);
}

namespace {

// Logged straight to the analytics service once it is active.
void LogDirect(std::string_view name) {
    if (GJAnalyticsManager* hub = GJAnalyticsManager::instance; hub && CloudService::IsServiceActivated())
        hub->LogEvent(name);
}

} // namespace

// This only reads the counter; StateDidChange raises it when the tap leads to a game-view request.
// A tap that ends without such a request therefore leaves the next one free to run.
void UIManager::StartsLevel(const std::function<void()>& tap) {
    if (IsEnteringGameView()) {
        Logger::Log("A level is being opened; the tap is ignored");
        return;
    }
    if (tap) tap();
}

// Cases that `break` share the assignment of `state` at the end; cases that `return` have it set
// elsewhere or leave it unchanged. `forceState` is what lets a caller enter the current state
// again, such as reopening the game view from the game view.
void UIManager::StateDidChange(GameState newState, bool forceState) {
    if (!forceState && newState == state) return;
    switch (newState) {
    case GameState::mainView:
        HideView<MainView>();
        EnterMainView(GameState::mainView);
        // Undoes the pause EnterMainView has just made, so physics runs behind the main menu. It
        // has to come after that call.
        LevelCommands::Run(LevelCommands::current.resumePhysics);
        return;
    case GameState::stageView:
        Pause();
        HideView<InsaneView>();
        ShowView<StageView>();
        ShowView<MainView>();
        HideView<GameView>();
        // Back from a level opened here returns to this picker. Shop and settings leave backState
        // alone, so back from them leads here too.
        backState = newState;
        ScreenViewed("level-picker");
        break;
    case GameState::insaneView:
        Pause();
        ShowView<InsaneView>();
        ShowView<MainView>();
        HideView<GameView>();
        backState = newState;
        break;
    // Shop and settings only pause, report and record themselves; no view is shown or hidden for
    // them here.
    case GameState::shopView:
        Pause();
        ScreenViewed("shop");
        break;
    case GameState::settingsView:
        Pause();
        ScreenViewed("settings");
        break;
    case GameState::gameView: {
        LogDirect("app_eng_enter_game_view");
        // Checked before the counter is raised: leaving after the increment would keep it above
        // zero with no routine to lower it. An unknown level leaves `state` as it was.
        if (instance && instance->localDB && instance->playerData) {
            const int id = instance->playerData->level_id;
            if (!instance->localDB->GetLevelForID(id)) {
                Logger::Log("Level doesn't exist " + std::to_string(id));
                return;
            }
        }
        if (!instance) {
            OpenLevelNow(newState);
            return;
        }
        // Raised before the routine starts, so a second tap in the same frame already sees it. It
        // is a count because direct requests do not pass through StartsLevel: two in a row make it
        // 2, and each routine that reaches its end takes one off.
        ++enteringGameView_;
        instance->StartCoroutine(instance->EnterGameView(newState), "EnterGameView");
        return;
    }
    // The view itself was already shown by LevelCompleted; only the report and the record are
    // left.
    case GameState::levelCompletedView: ScreenViewed("level-completed"); break;
    case GameState::gameOverView:
        // The game view is not hidden here. EnterGameView or EnterMainView takes the game-over
        // view away later.
        if (GameOverView* lost = GameOverView::instance) {
            lost->ShowFade(0.5f);
            lost->ShowSkipLevel();
            lost->CheckAdIconOnRetry();
        }
        ScreenViewed("gameover");
        break;
    case GameState::levelEditorMenuView:
        LevelCommands::Run(LevelCommands::current.cleanupLevel);
        HideView<MainView>();
        HideView<GameView>();
        backState = GameState::mainView;
        break;
    // Back steps out one level at a time: from the editor to its menu, and from that menu to the
    // main view.
    case GameState::levelEditor: backState = GameState::levelEditorMenuView; break;
    case GameState::loading:
    case GameState::nextLevel: break;
    }
    state = newState;
}

void UIManager::EnterMainView(GameState newState) {
    Pause();
    // Leaving for the main menu ends editing. With the flag still set, EnterGameView would not
    // count later level starts in the statistics.
    if (EditState::current.levelEditorEnabled) EditState::current.levelEditorEnabled = false;
    HideView<GameOverView>();
    HideView<StageView>();
    HideView<InsaneView>();
    HideView<GameView>();
    HideView<LevelCompleteView>();
    backState = GameState::mainView;
    CheckForBannerAds();
    ShowView<MainView>();
    ScreenViewed("main-menu");
    // Set here because the main-view case returns without reaching the shared assignment in
    // StateDidChange.
    state = newState;
}

// Spreads a level's opening over two waits. After the first the level starts and the main view
// goes; after the second physics resumes and the pickers go. The new level thus gets a frame
// before physics moves it, and the stage picker stays up while it is started. `state` changes
// last, so code that runs in between still sees the old screen.
engine::Routine UIManager::EnterGameView(GameState newState) {
    LogDirect("app_eng_invoke_EnterGameView");
    co_await engine::NextFrame{};
    HideView<GameOverView>();
    LevelCommands::Run(LevelCommands::current.startLevel);
    if (EditState::current.UIOn) ShowLevelPlate();
    HideView<MainView>();
    co_await engine::NextFrame{};
    LevelCommands::Run(LevelCommands::current.resumePhysics);
    HideView<StageView>();
    HideView<InsaneView>();
    HideView<LevelCompleteView>();
    // Counted before the display shows: its first showing uploads the
    // statistics, which then carry this start too.
    if (localDB && playerData && !EditState::current.levelEditorEnabled) localDB->DidRestartLevel(playerData->level_id);
    ShowView<GameView>();
    if (localDB && playerData) {
        // A level without stored statistics counts as locked, so the wallet shows the number
        // instead of the check mark.
        const std::optional<LevelStats> stats = localDB->GetLevelStats(playerData->level_id);
        UpdateSolutionsWallet(playerData->Solutions(), stats && stats->solution_unlocked == 1);
        if (GameView::instance && GameView::instance->solutionButton)
            GameView::instance->solutionButton->setInteractable(true);
    }
    ScreenViewed("game");
    // Awake may have reset the counter to 0 while this routine was waiting. Without the floor it
    // would drop to -1, the next request would bring it only to 0, and IsEnteringGameView would
    // answer false during that opening.
    enteringGameView_ = std::max(0, enteringGameView_ - 1);
    state = newState;
}

// Does without the waits, the views and the restart count, and never raises the counter.
void UIManager::OpenLevelNow(GameState newState) {
    LevelCommands::Run(LevelCommands::current.startLevel);
    LevelCommands::Run(LevelCommands::current.resumePhysics);
    state = newState;
}

// Reads the level id from the player data at the time of the call, so a caller that changes level
// must do that first.
void UIManager::ShowLevelPlate() {
    if (!instance || !instance->localDB || !instance->playerData || !GameView::instance ||
        !GameView::instance->levelPlate)
        return;
    const int id = instance->playerData->level_id;
    GameView::instance->levelPlate->Show(instance->localDB->GetNameOfLevel(id),
                                         instance->localDB->GetDiffcultyOfLevelID(id));
}

// Records the win in the shared fields, checks whether the main picker is finished, shows the
// view, credits the level and only then changes state.
void UIManager::LevelCompleted(int level_id, bool firstTime) {
    Logger::Log("LevelCompleted:" + std::to_string(level_id) + " firstTime:" + (firstTime ? "True" : "False"));
    lastCompletedLevel = level_id;
    lastCompletedFirstTime = firstTime;
    if (GJAnalyticsManager::instance) GJAnalyticsManager::instance->FireMinerExitEvent();
    LocalDB* db = instance ? instance->localDB : nullptr;
    int solved = 0;
    if (db) {
        const std::optional<Level> level = db->GetLevelForID(level_id);
        // An unknown level gets picker 0, which is not the main picker, so it cannot set off
        // AllLevelsSolved.
        const int picker = level ? db->GetPickerIDforStageID(level->stage_id) : 0;
        const int count = db->GetNumberOfStageLevels(picker);
        solved = db->GetNumberOfSolvedLevels(-1);
        Logger::Log("solved " + std::to_string(solved) + " of " + std::to_string(count) + " in picker " +
                    std::to_string(picker));
        // The solved count must already include this win: with 40 levels, the last win has to read
        // 40 here, not 39. Replays pass `firstTime` as false and so do not repeat the event.
        if (picker == kMainPickerId && firstTime && solved == count) AllLevelsSolved(solved, true);
    }
    if (LevelCompleteView::instance) LevelCompleteView::instance->Show(level_id, firstTime);
    // Credits the level's coins and stores the next level, so a restart of
    // the game opens that one even when "Next" was never tapped.
    LevelCommands::Run(LevelCommands::current.creditCompletedLevel, level_id);
    StateDidChange(GameState::levelCompletedView);
}

// The offer and the analytics event are independent: the offer depends on the stored preferences,
// the event on `firstTime` and a database.
void UIManager::AllLevelsSolved(int levels, bool firstTime) {
    LocalDB* db = instance ? instance->localDB : nullptr;
    platform::Preferences* prefs = instance ? instance->preferences : nullptr;
    const int asked = prefs ? prefs->GetInt("wizard_request", 0) : 0;
    const bool designer = db && db->isWizard;
    const RemoteConfigHandler* remote = RemoteConfigHandler::Instance();
    const bool wanted = remote && remote->GetValue<int>("level_designers_wanted") == 1;
    if (prefs && asked < 3 && !designer && !wanted) {
        // Counted before the popup opens, so closing it unanswered uses up a turn as well. Stored
        // values 0, 1 and 2 still allow the offer; 3 ends it. Without preferences the limit could
        // not be kept, so nothing is offered.
        prefs->SetInt("wizard_request", asked + 1);
        PopupView::Open(
            LocalizationManager::GetLocalizedValue("Congrats", "Congratulations"),
            "You have completed all current levels! Would you like become a Level Maker and create new levels?", "Yes",
            std::string("No thanks"), [] { LevelMakerYesTapped(); }, {}, "LevelMaker", true);
    }
    if (firstTime && db && GJAnalyticsManager::instance) {
        GJAnalyticsManager::instance->AllLevelsCompleted(levels, db->GetTotalTimeSpent());
        GJAnalyticsManager::instance->ScreenViewed("all-levels-solved");
    }
}

void UIManager::LevelMakerYesTapped() { platform::WebBrowser::Open(std::string(GameGlobals::levelMakerContactUrl)); }

void UIManager::ShowSavingFailedPopup() {
    ++savingFailedPopups;
    Logger::Error(
        "Your progress could not be saved: the device may be full. Free some space and play the level again.");
}

// A new message replaces the old text and its deadline: one shown at 10 s for 4 s ends at 14, but
// another at 12 s moves the end to 16. MessageShowing must be given the same unscaled clock.
void UIManager::ShowMessage(std::string text, double seconds) {
    Logger::Log("Message: " + text);
    message = std::move(text);
    messageUntil = engine::Time::unscaledTime() + seconds;
}

void UIManager::BackButtonTapped() {
    Logger::Log("Back button tapped");
    // This cleanup belongs to leaving a level and must come before the state change, while `state`
    // still says gameView.
    if (state == GameState::gameView) {
        if (GJAnalyticsManager::instance) GJAnalyticsManager::instance->LevelSkippedToMenu();
        LevelCommands::Run(LevelCommands::current.clearSolutionArrow);
        if (LevelCommands::Ask(LevelCommands::current.isRecordingSolution))
            LevelCommands::Run(LevelCommands::current.dropRecording);
        LevelCommands::Run(LevelCommands::current.releaseUnusedMemory);
    }
    // Not forced, so nothing happens when backState is already the current state.
    StateDidChange(backState, false);
}

// The insane picker is hidden at once, while the stage picker stays until EnterGameView hides it.
void UIManager::LevelCellTapped(int level_id) {
    StartsLevel([level_id] {
        Logger::Log("Level cell tapped:" + std::to_string(level_id));
        HideView<InsaneView>();
        if (instance && instance->playerData) instance->playerData->SetLastLevelCellTappedId(level_id);
        LevelCommands::Run(LevelCommands::current.switchToLevel, level_id);
    });
}

void UIManager::NextLevelTapped() {
    StartsLevel([] {
        if (GameView::instance && GameView::instance->skipButton && GameView::instance->skipButton->isShowing())
            GameView::instance->skipButton->Hide();
        LevelCommands::Run(LevelCommands::current.levelUp, true);
        // Called after levelUp, so the plate names the level id which that command left in the
        // player data.
        if (EditState::current.UIOn) ShowLevelPlate();
    });
}

void UIManager::CheckForBannerAds() {
    if (instance && instance->playerData && instance->playerData->no_ads()) return;
    Logger::Log("ShowBannerAd");
}

// Updates the scene's label and the game view's number together; either may be missing. The count
// is written even while it is invisible, so it is right when the number shows again.
void UIManager::UpdateSolutionsWallet(int solutions, bool unlocked) {
    const std::string count = std::to_string(solutions);
    engine::ui::Text* label = instance ? instance->solutionsLabel : nullptr;
    engine::ui::Text* number = GameView::instance ? GameView::instance->solutionsNumber : nullptr;
    // Both texts take the label's colour, or the number's without a label, or white without
    // either. Only the alpha tells locked from unlocked.
    const glm::vec4 shade = label ? label->color : number ? number->color : glm::vec4(1.0f);
    for (engine::ui::Text* text : {label, number}) {
        if (!text) continue;
        text->text = count;
        // The count gives way to the check mark.
        text->color = {shade.r, shade.g, shade.b, unlocked ? 0.0f : 1.0f};
    }
    if (instance && instance->solutionsIcon) instance->solutionsIcon->SetActive(unlocked);
    if (GameView::instance && GameView::instance->solutionsCheckIcon)
        GameView::instance->solutionsCheckIcon->SetActive(unlocked);
}

void UIManager::ShowFastForwardIcon(bool shown) {
    // The scene's own icon comes first and the game view's is the fallback; only one of them is
    // switched.
    engine::GameObject* icon = instance && instance->fastForwardIcon ? instance->fastForwardIcon
                               : GameView::instance                  ? GameView::instance->fastForwardIcon
                                                                     : nullptr;
    if (icon) icon->SetActive(shown);
}

// Reads two digits per channel: "FF8000" gives 1, 0.502, 0 and alpha 1, and "FF800080" gives the
// same colour with alpha 0.502.
glm::vec4 UIManager::GetButtonColorHexValue(const std::string& hex) {
    const glm::vec4 black{0.0f, 0.0f, 0.0f, 1.0f};
    if (hex.size() != 6 && hex.size() != 8) return black;
    // Starting from 1 leaves a six-digit colour opaque, since its loop never reaches the alpha
    // channel.
    glm::vec4 out{1.0f};
    for (std::size_t i = 0; i * 2 < hex.size(); ++i) {
        unsigned value = 0;
        const char* from = hex.data() + i * 2;
        const auto [end, error] = std::from_chars(from, from + 2, value, 16);
        // from_chars stops at the first character that is no hexadecimal digit. "G1" reports an
        // error, but "1G" succeeds with 1 after one character, so the end has to be checked too.
        if (error != std::errc() || end != from + 2) return black;
        out[static_cast<int>(i)] = static_cast<float>(value) / 255.0f;
    }
    return out;
}

// Takes the pointer by reference so the caller's own field becomes null, which lets the popup be
// built again later. The field is cleared before the callback, so the callback may open a new
// popup into it. The callback also runs when there was no popup.
void UIManager::closePopup(engine::GameObject*& popup, const std::function<void()>& callback) {
    if (popup) scene().Destroy(popup);
    popup = nullptr;
    if (callback) callback();
}

void UIManager::ShowGameplayUpdatePopup() {
    if (!instance) {
        Logger::Log("ShowGameplayUpdatePopup: no screens to show it on");
        return;
    }
    UIManager& self = *instance;
    // A popup that is still open is used again; its handlers and texts are set afresh below.
    if (self.gameInfoPopup && !self.popupInstance) self.popupInstance = self.gameInfoPopup(self.gameObject());
    if (!self.popupInstance) return;
    for (engine::ui::Button* button : self.popupInstance->GetComponentsInChildren<engine::ui::Button>(true)) {
        // Without the clear, each repeated showing would add another handler to the same button.
        button->onClick.Clear();
        button->onClick.Subscribe([&self] { self.closePopup(self.popupInstance, {}); });
    }
    const auto texts = self.popupInstance->GetComponentsInChildren<engine::ui::Text>(true);
    // Keys A, B, C over four or more texts give A, A, B, C: places 0 and 1 take keys[0], place 2
    // takes keys[1], place 3 takes keys[2]. Further texts keep what they had, as do all of them
    // when there are no keys.
    const std::vector<std::string>& keys = self.gameUpdateLocalizationKeys;
    // The first two texts (the title and its shadow) both show the first key.
    for (std::size_t k = 0; k <= keys.size() && k < texts.size() && !keys.empty(); ++k)
        texts[k]->text = LocalizationManager::GetLocalizedValue(keys[k == 0 ? 0 : k - 1]);
}

void UIManager::ShowNoInternetPopup(bool displayHomeScreenButton, std::function<void()> onRetryClicked,
                                    std::function<void()> onHomeClicked) {
    // The checks rest while the popup asks the player; its retry and home handlers start them
    // again.
    platform::ConnectivityChecker::Instance().StopChecks();
    if (!instance) {
        Logger::Log("ShowNoInternetPopup: no screens to show it on");
        return;
    }
    instance->BuildNoInternetPopup(displayHomeScreenButton, std::move(onRetryClicked), std::move(onHomeClicked));
}

void UIManager::BuildNoInternetPopup(bool displayHomeScreenButton, std::function<void()> onRetryClicked,
                                     std::function<void()> onHomeClicked) {
    // A popup that does not fit the expected layout is logged and reported instead of letting the
    // exception reach the caller.
    try {
        if (noInternetPopupTemplate && !noInternetPopup) noInternetPopup = noInternetPopupTemplate(gameObject());
        if (!noInternetPopup) return;
        const auto texts = noInternetPopup->GetComponentsInChildren<engine::ui::Text>(true);
        const auto buttons = noInternetPopup->GetComponentsInChildren<engine::ui::Button>(true);
        // The handlers below use buttons by position, 0 to 2, so the count is verified before any
        // is touched.
        if (buttons.size() < 3)
            throw std::runtime_error("the popup has " + std::to_string(buttons.size()) + " buttons, not 3");
        // The close button is turned off, which leaves retry, home or a returning connection as
        // the ways out.
        buttons[0]->gameObject().SetActive(false);
        buttons[1]->onClick.Clear();
        // Retry leaves the popup open; the listener from OnEnable closes it once a connection is
        // reported.
        buttons[1]->onClick.Subscribe([retry = std::move(onRetryClicked)] {
            if (retry) retry();
            platform::ConnectivityChecker::Instance().StartChecks();
        });
        buttons[2]->onClick.Clear();
        buttons[2]->onClick.Subscribe([this, home = std::move(onHomeClicked)] {
            if (home) home();
            closePopup(noInternetPopup, {});
            // Forced, because the popup may be standing over the main view already, and an
            // unforced request would then return without doing anything.
            StateDidChange(GameState::mainView, true);
            platform::ConnectivityChecker::Instance().StartChecks();
        });
        // Keys A, B, C over four texts give A, A, B, C: the first key fills places 0 and 1, and
        // key k after it fills place k + 1. The bound on k + 1 drops keys that have no text left.
        const std::vector<std::string>& keys = noInternetLocalizationKeys;
        // The title and its shadow copy share the first key.
        for (std::size_t k = 0; k < keys.size() && k + 1 < texts.size(); ++k) {
            const std::string text = LocalizationManager::GetLocalizedValue(keys[k]);
            if (k == 0) texts[0]->text = text;
            texts[k + 1]->text = text;
        }
        // Switches the parent rather than the button, so whatever surrounds the home button goes
        // with it.
        if (engine::GameObject* homeParent = buttons.back()->gameObject().parent())
            homeParent->SetActive(displayHomeScreenButton);
    } catch (const std::exception& e) {
        Logger::Error(std::string("ShowNoInternetPopup: ") + e.what());
        if (GJAnalyticsManager* hub = GJAnalyticsManager::instance; hub && CloudService::IsServiceActivated())
            hub->CrashException(std::string("ShowNoInternetPopup: ") + e.what());
    }
}
