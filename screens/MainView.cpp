/*
 * Builds the main menu and keeps its feature buttons in step with saved progress, remote settings
 * and the tutorial. BuildWidgets fills the button table and the fields for dots and locks, which
 * the status methods then switch on and off. Show starts a pass over them: it refreshes the dots,
 * tests whether tasks or the daily reward have been earned, and sets the locks, while coroutines
 * finish the parts that wait on the tutorial. The std::function hooks join the menu to the meta
 * game and the ads; each is tested before its call, and an unset one leads to a fallback or to
 * nothing.
 */
#include "screens/MainView.h"

#include <random>

#include "core/LocalizationManager.h"
#include "core/Logger.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "monetisation/GJAnalyticsManager.h"
#include "monetisation/Glimmerjay.h"
#include "screens/CoinsButton.h"
#include "screens/LevelCommands.h"
#include "screens/ScreenData.h"
#include "screens/StageView.h"
#include "screens/StarsButton.h"
#include "screens/TutorialDialogView.h"
#include "screens/TutorialManager.h"
#include "screens/UIManager.h"
#include "screens/widgets/MenuIcons.h"
#include "screens/widgets/UIFactory.h"
#include "screens/widgets/UIPalette.h"
#include "store/LocalDB.h"
#include "store/PlayerData.h"
#include "store/RemoteConfigHandler.h"

#ifndef SANDPATH_DEVELOPMENT
// A build that does not define the macro gets 0, which makes developmentBuild false and leaves the
// editor button to the wizard and admin flags.
#define SANDPATH_DEVELOPMENT 0
#endif

using namespace engine::ui;

const bool MainView::developmentBuild = SANDPATH_DEVELOPMENT != 0;

namespace {

constexpr float kRoundButton = 170.0f;
// The mines whose levels unlock the features (tutorial defaults): the cave
// after the first mine, the daily reward in the second, tasks in the third.
constexpr int kCaveMine = 1;
constexpr int kDailyRewardMine = 2;
constexpr int kTaskMine = 3;
// The level within kTaskMine whose progress checkTaskSystemButtonActivation examines, so the pair
// means mine 3, level 5.
constexpr int kTaskLevel = 5;

using ScreenData::RemoteInt;

void Tapped(const char* name) {
    if (GJAnalyticsManager::instance) GJAnalyticsManager::instance->FireButtonTappedEvent(name);
}

// The widget fields are null until BuildWidgets has run. Testing here lets the status methods run
// earlier without a check at each call.
void SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

// The mine (main-map stage number) of one of the tutorial's gate levels;
// `fallback` before the tutorial has derived its gates.
int GateMine(int (TutorialManager::*gate)() const, int fallback) {
    const TutorialManager* tutorial = TutorialManager::instance;
    LocalDB* db = ScreenData::Db();
    // With no tutorial the id stays 0, which the next test treats the same as a gate not yet
    // derived.
    const int level_id = tutorial ? (tutorial->*gate)() : 0;
    if (!db || level_id <= 0) return fallback;
    const int number = db->GetStageNumber(db->GetStageIDforLevel(level_id));
    return number > 0 ? number : fallback;
}

// Fills the mine number into a localised text: "Unlocks in Mine {0}" with mine 2 gives "Unlocks in
// Mine 2". The first placeholder is replaced, and a translation without one is returned as it is.
std::string MineText(const char* key, const char* fallback, int mine) {
    std::string text = LocalizationManager::GetLocalizedValue(key, fallback);
    const auto at = text.find("{0}");
    if (at != std::string::npos) text.replace(at, 3, std::to_string(mine));
    return text;
}

} // namespace

void MainView::Awake() {
    instance = this;
    ViewScript::Awake();
    SetActive(furnitureAvailableForPurchaseIndicator, false);
}

void MainView::OnDestroy() {
    if (instance == this) instance = nullptr;
    // Covers a menu destroyed while showing: the coin handler captures this and must not outlive
    // it. After Hide the token is already 0, so nothing is unsubscribed twice.
    if (coinPlayer_ && coinToken_) coinPlayer_->ChangeCoins.Unsubscribe(coinToken_);
    platform::ConnectivityChecker::Instance().RemoveListener(connectivityToken_);
}

void MainView::Start() {
    // The listener captures this, so the token has to be kept for OnDestroy to remove it.
    connectivityToken_ = platform::ConnectivityChecker::Instance().AddListener(
        [this](bool connected, const std::string& error) { OnConnectivityChange(connected, error); });
}

LocalDB* MainView::Store() const { return ScreenData::Db(); }
PlayerData* MainView::Player() const { return ScreenData::Player(); }

// Makes a round icon button with a caption hanging below it and records it under its index. The
// table must already have its full size, because the slot is written without a bounds check.
Button& MainView::MenuButton(engine::GameObject& parent, ButtonIndex index, const std::string& name,
                             const std::string& glyph, const std::string& caption, glm::vec4 color,
                             std::function<void()> onClick) {
    Button& button = UIFactory::IconButton(parent, name, glyph, kRoundButton, color, std::move(onClick));
    button.rectTransform().sizeDelta = {kRoundButton, kRoundButton};
    Text& label = UIFactory::Label(button.gameObject(), "Caption", caption, 38.0f, UIPalette::text, true);
    label.rectTransform().Place({0.5f, 0.0f}, {0.5f, 1.0f}, {0.0f, -8.0f}, {kRoundButton + 50.0f, 50.0f});
    buttons[static_cast<std::size_t>(index)] = &button;
    return button;
}

void MainView::BuildWidgets(engine::GameObject& into) {
    // Gives each index from Play (0) to Daily (7) a null slot before any button is made.
    // MenuButton and the direct assignments below write into these slots, and the lookups by index
    // treat a null slot as no button.
    buttons.assign(ButtonCount, nullptr);
    engine::GameObject& safe = UIFactory::SafeArea(into).gameObject();

    // The balances, top left and right.
    const glm::vec2 pill{300.0f, 100.0f};
    Text& coins = MenuIcons::Counter(safe, "Coins", false, pill);
    // Counter hands back the number's label; the pill to be placed is that label's parent.
    engine::GameObject& coinsPill = *coins.gameObject().parent();
    coinsPill.GetComponent<RectTransform>()->Place({0.0f, 1.0f}, {0.0f, 1.0f}, {30.0f, -30.0f}, pill);
    coinsButton = coinsPill.AddComponent<CoinsButton>();
    coinsButton->label = &coins;
    // The pill must have a child called "Icon", as the result of Find is used directly.
    coinsButton->target = coinsPill.Find("Icon")->GetComponent<RectTransform>();
    Text& stars = MenuIcons::Counter(safe, "Stars", true, pill);
    engine::GameObject& starsPill = *stars.gameObject().parent();
    starsPill.GetComponent<RectTransform>()->Place({1.0f, 1.0f}, {1.0f, 1.0f}, {-30.0f, -30.0f}, pill);
    starsButton = starsPill.AddComponent<StarsButton>();
    starsButton->label = &stars;
    starsButton->target = starsPill.Find("Icon")->GetComponent<RectTransform>();

    Text& title = UIFactory::Label(safe, "Title", "Sandpath", 190.0f, UIPalette::gold, true);
    title.rectTransform().Place({0.5f, 0.74f}, {0.0f, 0.0f}, {980.0f, 260.0f});

    // Play and the stage picker, one above the other.
    RectTransform& column = UIFactory::Node(safe, "MainButtons");
    column.Place({0.5f, 0.46f}, {0.0f, 0.0f}, {640.0f, 420.0f});
    buttonsVerticalGroupLayout = column.gameObject().AddComponent<LayoutGroup>();
    buttonsVerticalGroupLayout->direction = LayoutGroup::Direction::Column;
    buttonsVerticalGroupLayout->spacing = 40.0f;
    playButton = &UIFactory::TextButton(column.gameObject(), "Button Play", "Play", {600.0f, 210.0f}, UIPalette::button,
                                        [this] { OnPlaybuttonTapped(); });
    buttons[Play] = playButton;
    buttons[Stages] = &UIFactory::TextButton(column.gameObject(), "Button Stages", "Mines", {600.0f, 150.0f},
                                             UIPalette::buttonDark, [this] { StageButtonTapped(); });
    if (Text* label = UIFactory::LabelOf(*buttons[Stages])) label->color = UIPalette::text;

    // The feature buttons along the bottom.
    RectTransform& row = UIFactory::Node(safe, "FeatureButtons");
    row.Place({0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 110.0f}, {1040.0f, kRoundButton});
    auto* rowLayout = row.gameObject().AddComponent<LayoutGroup>();
    rowLayout->direction = LayoutGroup::Direction::Row;
    rowLayout->spacing = 34.0f;
    caveButton = &MenuButton(row.gameObject(), Cave, "Button Cave", "\u2302", "Cave", UIPalette::button,
                             [this] { OnMyCaveClicked(); });
    btnTaskTrigger = &MenuButton(row.gameObject(), Tasks, "Button Tasks", "\u2611", "Tasks", UIPalette::button,
                                 [this] { OnTaskUIClicked(); });
    Button& daily = MenuButton(row.gameObject(), Daily, "Button Daily", "\u2600", "Daily", UIPalette::button,
                               [this] { OnClickDailyRewardButton(); });
    dailyRewardButton = &daily.gameObject();
    MenuButton(row.gameObject(), Shop, "Button Shop", "$", "Shop", UIPalette::green, [this] { ShopButtonTapped(); });
    Button& settings =
        MenuButton(row.gameObject(), Settings, "Button Settings", "\u2699", "Settings", UIPalette::buttonDark, [this] {
            SettingsButtonTapped();
            UIManager::ShowMessage(LocalizationManager::GetLocalizedValue("SettingsComing", "Settings open soon"));
        });
    if (Text* glyph = UIFactory::LabelOf(settings)) glyph->color = UIPalette::text;

    furnitureAvailableForPurchaseIndicator = &MenuIcons::RedDot(caveButton->gameObject(), "FurnitureDot").gameObject();
    tasksCompletedIndicator = &MenuIcons::RedDot(btnTaskTrigger->gameObject(), "TasksDot").gameObject();
    dailyRewardAlert = &MenuIcons::RedDot(daily.gameObject(), "DailyRewardDot").gameObject();
    // Ties a feature button to its notice and to the field that will hold its lock. The field is
    // passed by address, so the loop can fill three different members.
    struct LockOf {
        engine::GameObject** icon;
        Button* on;
        void (*toast)();
    };
    for (const LockOf& l : {LockOf{&caveButtonLockedIcon, caveButton, &MainView::ShowToastForCaveButton},
                            LockOf{&taskSystemLockedIcon, btnTaskTrigger, &MainView::ShowToastForTaskButton},
                            LockOf{&dailyLoginLockedIcon, &daily, &MainView::ShowToastForDailyRewardButton}}) {
        Button& lock = MenuIcons::TappableLock(l.on->gameObject(), "Locked", kRoundButton * 0.5f);
        lock.rectTransform().Place({0.5f, 0.5f}, {0.0f, 0.0f}, {kRoundButton * 0.5f, kRoundButton * 0.5f});
        // The notices are static functions, so the subscription holds no pointer to this menu.
        lock.onClick.Subscribe(l.toast);
        *l.icon = &lock.gameObject();
    }
    for (engine::GameObject* dot : {furnitureAvailableForPurchaseIndicator, tasksCompletedIndicator, dailyRewardAlert})
        dot->SetActive(false);

    // Staff: the level editor, under the stars.
    Button& editor = UIFactory::IconButton(safe, "Button Editor", "\u270E", 120.0f, UIPalette::red,
                                           [this] { LevelEditorButtonTapped(); });
    editor.rectTransform().Place({1.0f, 1.0f}, {1.0f, 1.0f}, {-30.0f, -160.0f}, {120.0f, 120.0f});
    buttons[LevelEditor] = &editor;
    // Stays hidden until ShowLevelEditorButtonForWizards finds that the player may use it.
    editor.gameObject().SetActive(false);
    insaneButton = &UIFactory::IconButton(safe, "Button Insane", "\u2620", 120.0f, UIPalette::red,
                                          [this] { InsaneButtonTapped(); });
    insaneButton->rectTransform().Place({0.0f, 1.0f}, {0.0f, 1.0f}, {30.0f, -160.0f}, {120.0f, 120.0f});
    // Laid out now, so the buttons are where they show before the first frame.
    buttonsVerticalGroupLayout->Arrange();
    rowLayout->Arrange();
}

void MainView::Update() {
    if (bannerHandlerPending_ && adsInitialised && adsInitialised()) {
        // Cleared before the handler runs, so one request from CheckBannerAds leads to one run,
        // however many frames the ads took to start.
        bannerHandlerPending_ = false;
        RunBannerHandler();
    }
}

void MainView::Show() {
    ViewScript::Show();
    if (insaneButton) insaneButton->gameObject().SetActive(false);
    CheckForTomatoIndicator();
    CheckTasksTomatoIndicator();
    // Show can come again while the earlier routine is still waiting for the tutorial. Stopping it
    // by name first keeps a single one alive.
    StopCoroutine("checkDailyRewardButtonActivation");
    StartCoroutine(checkDailyRewardButtonActivation(), "checkDailyRewardButtonActivation");
    if (!dontDisplayTaskUnlockPopup) checkTaskSystemButtonActivation();
    // Needed even after the task check above, which can be skipped or can return early without
    // setting the locks.
    UpdateButtonsLockStatus();
    // The stage pickers show the menu again without hiding it first: one
    // subscription, however often it shows.
    PlayerData* player = Player();
    if (player && !coinToken_) {
        coinPlayer_ = player;
        // The player is remembered beside the token, because unsubscribing has to go to the same
        // object even if Player() later returns another.
        coinToken_ = player->ChangeCoins.Subscribe([this] { CheckForTomatoIndicator(); });
    }
}

void MainView::Hide() {
    ViewScript::Hide();
    Glimmerjay::HideCrossPromo();
    if (coinPlayer_ && coinToken_) coinPlayer_->ChangeCoins.Unsubscribe(coinToken_);
    // Resetting both fields lets the next Show subscribe again, and tells OnDestroy that there is
    // nothing left to remove.
    coinToken_ = 0;
    coinPlayer_ = nullptr;
}

void MainView::StageButtonTapped() {
    ViewScript::StageButtonTapped();
    Tapped("stage");
    if (StageView::instance) StageView::instance->Show();
}

void MainView::ShopButtonTapped() {
    ViewScript::ShopButtonTapped();
    Tapped("shop");
    UIManager::ShowMessage(LocalizationManager::GetLocalizedValue("ShopComing", "The shop opens soon"));
}

void MainView::OnPlaybuttonTapped() {
    Tapped("play");
    // The level command is handed over as a callback, so UIManager decides when it runs.
    UIManager::StartsLevel([] { LevelCommands::Run(LevelCommands::current.play); });
}

void MainView::OnMyCaveClicked() {
    Tapped("cave");
    ShowDollHouse();
}

void MainView::OnTaskUIClicked() {
    Tapped("task_popup");
    if (openTaskPopup)
        openTaskPopup();
    else
        UIManager::ShowMessage(LocalizationManager::GetLocalizedValue("TasksComing", "Daily tasks arrive soon"));
}

void MainView::OnClickDailyRewardButton() {
    Tapped("daily_reward");
    // The connection is tested before the panel hook, so an offline player gets the no-internet
    // popup whether or not the panel exists.
    if (!isInternetAvailable) {
        UIManager::ShowNoInternetPopup(true);
        return;
    }
    if (openDailyLoginPanel)
        openDailyLoginPanel();
    else
        UIManager::ShowMessage(LocalizationManager::GetLocalizedValue("DailyComing", "Daily rewards arrive soon"));
}

void MainView::LevelEditorButtonTapped() { UIManager::StateDidChange(GameState::levelEditorMenuView, false); }

void MainView::ShowDollHouse() {
    UIManager::ShowMessage(LocalizationManager::GetLocalizedValue("CaveComing", "Your cave opens soon"));
}

void MainView::ShowToastForCaveButton() {
    UIManager::ShowMessage(
        MineText("Unlock_CaveIcon", "Complete Mine {0}", GateMine(&TutorialManager::StartFtueStep3, kCaveMine)), 2.0);
}
void MainView::ShowToastForDailyRewardButton() {
    UIManager::ShowMessage(MineText("Unlock_Icons", "Unlocks in Mine {0}",
                                    GateMine(&TutorialManager::DailyLoginUnlockLevelId, kDailyRewardMine)),
                           2.0);
}
void MainView::ShowToastForTaskButton() {
    UIManager::ShowMessage(
        MineText("Unlock_Icons", "Unlocks in Mine {0}", GateMine(&TutorialManager::TaskSystemUnlockLevelId, kTaskMine)),
        2.0);
}

void MainView::UpdateTaskBtnState() {
    if (btnTaskTrigger) btnTaskTrigger->gameObject().SetActive(RemoteInt("activate_task_system") == 1);
}

void MainView::UpdateDailyRewardButtonState() {
    StopCoroutine("WaitToShowDailyRewardButton");
    StartCoroutine(WaitToShowDailyRewardButton(), "WaitToShowDailyRewardButton");
}

engine::Routine MainView::WaitToShowDailyRewardButton() {
    // The remote setting is read after the wait, so the button follows the value in force once the
    // menu is active rather than the one at the time of the call.
    co_await engine::WaitUntil{[this] { return isActive; }};
    SetActive(dailyRewardButton, RemoteInt("has_dailyr") == 1);
}

void MainView::CheckRVTimerStatus() { Logger::Log("CheckRVTimerStatus"); }

void MainView::CheckBannerAds() {
    // The client may have finished its start before the menu asks: then the
    // handler runs at once instead of waiting for an event that has passed.
    if (adsInitialised && adsInitialised()) {
        RunBannerHandler();
        return;
    }
    // Leaves the work to Update, which asks adsInitialised again each time it runs.
    bannerHandlerPending_ = true;
}

void MainView::RunBannerHandler() {
    const PlayerData* player = Player();
    // A player with no_ads set gets neither the cross promotion nor the banner, since both come
    // after this test.
    if (player && player->no_ads()) return;
    Glimmerjay::ShowCrossPromo();
    if (showBanner) showBanner();
}

void MainView::ShowLevelEditorButtonForWizards() {
    const LocalDB* db = Store();
    // Without a database the two staff flags cannot be read, so the build type alone decides.
    const bool available = developmentBuild || (db && (db->isWizard || db->isAdmin));
    if (buttons.size() > LevelEditor && buttons[LevelEditor]) buttons[LevelEditor]->gameObject().SetActive(available);
    Logger::Log(std::string("editor available:") + (available ? "True" : "False"));
}

// Unlocks the task system once the player has got as far as level 5 of mine 3, and stores that in
// the player data. Missing stores or level statistics end the check with nothing changed; a later
// Show tries again.
void MainView::checkTaskSystemButtonActivation() {
    LocalDB* db = Store();
    PlayerData* player = Player();
    if (!db || !player) return;
    const std::optional<LevelStats> fifth = db->GetLevelStats(kTaskMine, kTaskLevel);
    if (!fifth) return;
    if (db->IsLastLeveOfCurrentStage(fifth->level_id)) return;
    const std::optional<NextLevelInfo> next = db->GetNextLevelInfo(fifth->level_id);
    const std::optional<LevelStats> nextStats = next ? db->GetLevelStats(next->level_id) : std::nullopt;
    // Any one sign is enough: the following level is open, this one is solved, or time was spent
    // in it. An unsolved level with time_spent 12 therefore counts, even while the next is still
    // locked.
    const bool reached = (nextStats && nextStats->unlocked == 1) || fifth->solved == 1 || fifth->time_spent > 0;
    if (!reached) return;
    // The stored flag makes the notice a one-time event, as later passes find it set and skip this
    // block.
    if (RemoteInt("activate_task_system") == 1 && !player->IsTaskSystemUnlocked()) {
        Logger::Log("Task System Unlocked");
        // The remote setting and the hook govern the notice alone; the unlock below is stored with
        // or without it.
        if (RemoteInt("activate_ftue_3") == 1 && showTaskUnlockedPopup) showTaskUnlockedPopup();
        player->SetIsTaskSystemUnlocked(true);
    }
    UpdateButtonsLockStatus();
}

// Unlocks the daily reward once the first level of mine 2 has been solved or played for any time.
// It waits for the tutorial to be synced, then ends without change if a store or the level's
// statistics are missing.
engine::Routine MainView::checkDailyRewardButtonActivation() {
    co_await engine::WaitUntil{[] { return TutorialManager::instance && TutorialManager::instance->isFtueSynced; }};
    // Fetched after the wait, which can span many frames, so no pointer from before it is used.
    LocalDB* db = Store();
    PlayerData* player = Player();
    if (!db || !player) co_return;
    const std::optional<LevelStats> first = db->GetFirstLevelStatsOfStage(kDailyRewardMine);
    if (!first || !(first->solved == 1 || first->time_spent > 0)) co_return;
    if (RemoteInt("has_dailyr") == 1 && !player->IsDailyRewardUnlocked()) {
        if (RemoteInt("activate_ftue_3") == 1 && showDailyLoginUnlockedPopup) showDailyLoginUnlockedPopup();
        player->SetIsDailyRewardUnlocked(true);
        // Must follow the line that stores the unlock, because OnRewardStatusUpdated returns at
        // once while the reward is still locked.
        OnRewardStatusUpdated();
    }
    UpdateButtonsLockStatus();
}

// Sets locks, dots and button states from the stored unlock flags. It reads those flags without
// changing them, so it can be called as often as needed.
void MainView::UpdateButtonsLockStatus() {
    const PlayerData* player = Player();
    if (!player) return;
    // With the task system switched off remotely, its lock and button keep the state they had.
    if (RemoteInt("activate_task_system") == 1) {
        const bool unlocked = player->IsTaskSystemUnlocked();
        SetActive(taskSystemLockedIcon, !unlocked);
        if (!unlocked) SetActive(tasksCompletedIndicator, false);
        if (btnTaskTrigger) btnTaskTrigger->setInteractable(unlocked);
    }
    Button* daily = dailyRewardButton ? dailyRewardButton->GetComponent<Button>() : nullptr;
    if (player->IsDailyRewardUnlocked()) {
        SetActive(dailyLoginLockedIcon, false);
        // A first setting for the cave lock; updateCaveButtonStatus, started below, sets it again
        // from the tutorial's progress.
        SetActive(caveButtonLockedIcon, false);
        if (daily) daily->setInteractable(true);
    } else {
        SetActive(dailyRewardAlert, false);
        SetActive(dailyLoginLockedIcon, true);
        SetActive(furnitureAvailableForPurchaseIndicator, false);
        if (daily) daily->setInteractable(false);
    }
    // Two waiting copies would both write the cave button, so the old one is stopped. The new one
    // starts only while this component is active and enabled.
    StopCoroutine("updateCaveButtonStatus");
    if (isActiveAndEnabled()) StartCoroutine(updateCaveButtonStatus(), "updateCaveButtonStatus");
}

// Opens the cave button when tutorial step 3 is complete. Until the tutorial has a current step
// other than NONE, its answer is not asked for and the button keeps its earlier state.
engine::Routine MainView::updateCaveButtonStatus() {
    co_await engine::WaitUntil{
        [] { return TutorialManager::instance && TutorialManager::instance->currentFtueLevel != FtueStepsEnum::NONE; }};
    const bool open = TutorialManager::instance->IsFtueLevelComplete(FtueStepsEnum::Step3);
    if (caveButton) caveButton->setInteractable(open);
    SetActive(caveButtonLockedIcon, !open);
}

void MainView::CheckForTomatoIndicator() {
    const PlayerData* player = Player();
    bool show = false;
    // A cave button that cannot be pressed gets no dot, so the result depends on the last run of
    // updateCaveButtonStatus.
    if (canShowTomatoIndicator && caveButton && caveButton->interactable() && player && isAnyFurnitureUpgradable) {
        // The upper bound is inclusive: with CavesUnlocked() at 2, caves 0, 1 and 2 are asked in
        // turn, and the loop stops at the first with something to buy.
        for (int cave = 0; cave <= player->CavesUnlocked() && !show; ++cave) show = isAnyFurnitureUpgradable(cave);
    }
    SetActive(furnitureAvailableForPurchaseIndicator, show);
}

void MainView::CheckTasksTomatoIndicator() {
    const PlayerData* player = Player();
    // Returns without touching the dot; hiding it for a locked task system is done in
    // UpdateButtonsLockStatus.
    if (!player || !player->IsTaskSystemUnlocked()) return;
    SetActive(tasksCompletedIndicator, canEnableTaskTomatoIndicator && canEnableTaskTomatoIndicator());
}

bool MainView::IsTomatoIndicatorActive() const {
    return furnitureAvailableForPurchaseIndicator && furnitureAvailableForPurchaseIndicator->activeSelf();
}

void MainView::OnRewardStatusUpdated() {
    const PlayerData* player = Player();
    // Without a panel to open, the alert is not raised either, so the dot never points to a screen
    // that is not there.
    if (!player || !player->IsDailyRewardUnlocked() || !openDailyLoginPanel) return;
    const bool available = isAnyRewardAvailable && isAnyRewardAvailable();
    SetActive(dailyRewardAlert, available);
    // A day can change while a level is played: the panel waits for the menu.
    const bool menuShows = isActive && UIManager::state == GameState::mainView;
    // The alert above needs just a waiting reward, while opening the panel by itself also needs a
    // connection and a visible menu.
    if (available && isInternetAvailable && menuShows) openDailyLoginPanel();
}

void MainView::OnConnectivityChange(bool isConnected, const std::string& errorMsg) {
    // Set before the reward check, because OnRewardStatusUpdated reads it to decide whether the
    // panel may open.
    isInternetAvailable = isConnected;
    if (!errorMsg.empty()) Logger::Warning(errorMsg);
    // The first report runs the reward check; later ones update the connection state, log their
    // error if there is one, and stop here.
    if (displayedDailyRewardAtStart) return;
    OnRewardStatusUpdated();
    displayedDailyRewardAtStart = true;
}

// Draws a reward with a chance proportional to its weight. A number r from 1 to the total is
// drawn, and the first entry whose running sum reaches r wins. With weights 5, 3 and 2 the total
// is 10; r = 6 passes the first sum, 5, and stops at the second, 8.
int MainView::RandomGift() {
    int total = 0;
    for (const WeightedValue& v : weightedValues) total += v.weight;
    // An empty list ends here too. The distribution below needs an upper bound of at least 1.
    if (total <= 0) return 0;
    int r = 0;
    if (drawGift) {
        r = drawGift(total);
    } else {
        // Static, so the generator is seeded once and its sequence carries on between calls.
        static std::mt19937 random{std::random_device{}()};
        r = std::uniform_int_distribution<int>(1, total)(random);
    }
    int running = 0;
    for (const WeightedValue& v : weightedValues) {
        running += v.weight;
        if (running >= r) return v.rewardID;
    }
    // Reached when drawGift returns more than the total; the built-in draw stays within it.
    return 0;
}

// Moves a menu button over an object in the game world and gives it that object's rotation. A bad
// index, an empty slot, or a missing camera or canvas leaves the button where it was.
void MainView::UpdateButton(engine::GameObject& anchor, int index) {
    if (index < 0 || index >= static_cast<int>(buttons.size()) || !buttons[static_cast<std::size_t>(index)]) return;
    const engine::Camera* camera = engine::Camera::FindMain(scene());
    const UIManager* ui = UIManager::instance;
    const Canvas* canvas = ui && ui->canvasTransform ? ui->canvasTransform->canvas() : nullptr;
    if (!camera || !canvas) return;
    glm::vec3 world = anchor.transform().position();
    world.z = 0.0f;
    const glm::vec3 screen = camera->WorldToScreenPoint(world);
    const float factor = canvas->scaleFactor();
    RectTransform& rect = buttons[static_cast<std::size_t>(index)]->rectTransform();
    // Both anchors go to the parent's lower left corner, so the position set next is an offset
    // from that corner.
    rect.anchorMin = rect.anchorMax = {0.0f, 0.0f};
    // Converts screen pixels to canvas units: at a scale factor of 2, pixel 540 becomes 270. A
    // factor of zero or less is replaced by 1 to avoid a bad division.
    rect.anchoredPosition = glm::vec2(screen) / (factor > 0.0f ? factor : 1.0f);
    rect.transform().setRotation(anchor.transform().rotation());
}

// White is the answer for a bad index, an empty slot or a button without an image, so callers
// always get a usable colour.
glm::vec4 MainView::GetButtonColor(int index) const {
    if (index < 0 || index >= static_cast<int>(buttons.size()) || !buttons[static_cast<std::size_t>(index)])
        return {1.0f, 1.0f, 1.0f, 1.0f};
    const Image* image = buttons[static_cast<std::size_t>(index)]->gameObject().GetComponent<Image>();
    return image ? image->color : glm::vec4(1.0f);
}

// Does more than read: it first pins the button to its parent's upper right corner, then returns
// the centre of the resulting rectangle on the canvas. Calling it for a button laid out elsewhere
// moves that button.
glm::vec3 MainView::GetButtonPos(int index) {
    if (index < 0 || index >= static_cast<int>(buttons.size()) || !buttons[static_cast<std::size_t>(index)])
        return glm::vec3(0.0f);
    RectTransform& rect = buttons[static_cast<std::size_t>(index)]->rectTransform();
    rect.anchorMin = rect.anchorMax = {1.0f, 1.0f};
    // The offset applies to both axes, so the level editor button sits 95 units in from the corner
    // and the others 35.
    const float inset = index == LevelEditor ? -95.0f : -35.0f;
    rect.anchoredPosition = {inset, inset};
    const UIRect onCanvas = rect.CanvasRect();
    const glm::vec2 centre = onCanvas.center();
    return {centre.x, centre.y, 0.0f};
}

// Lends the play button to the tutorial dialog. Parent and sibling index are noted before the
// move, since resetPlayButton needs them to put it back. Pair the two calls: a second one in
// between would note the dialog's container as the home.
void MainView::getPlayButton() {
    if (!playButton) return;
    engine::GameObject& play = playButton->gameObject();
    playButtonParent = play.parent();
    playButtonIndex = play.GetSiblingIndex();
    // Switched off so that the column does not rearrange the remaining button while Play is away.
    if (buttonsVerticalGroupLayout) buttonsVerticalGroupLayout->setEnabled(false);
    const TutorialManager* tutorial = TutorialManager::instance;
    if (tutorial && tutorial->tutorialDialogView)
        play.GetComponent<RectTransform>()->SetParent(
            tutorial->tutorialDialogView->container->GetComponent<RectTransform>(), true);
}

// Does nothing until getPlayButton has noted a parent. The button returns to its old place among
// its siblings before the layout is switched on again, so the column is arranged in its original
// order.
void MainView::resetPlayButton() {
    if (!playButton || !playButtonParent) return;
    playButton->rectTransform().SetParent(playButtonParent->GetComponent<RectTransform>(), false, playButtonIndex);
    if (buttonsVerticalGroupLayout) buttonsVerticalGroupLayout->setEnabled(true);
}
