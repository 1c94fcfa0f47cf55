#pragma once
#include <functional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/Event.h"
#include "platform/ConnectivityChecker.h"
#include "screens/ViewScript.h"
#include "screens/WeightedValue.h"

namespace engine::ui {
class Button;
class LayoutGroup;
class Text;
} // namespace engine::ui
class CoinsButton;
class LocalDB;
class PlayerData;
class StarsButton;

// The main menu: play, the stage picker, shop, settings, the doll-house
// cave, daily tasks, the daily login reward and, for staff, the level
// editor; the balances; the locks of the three meta-game features with
// their notices, and the red dots that say something waits behind a button.
// It decides when the task system and the daily reward unlock.
class MainView : public ViewScript {
public:
    static inline MainView* instance = nullptr;
    // Built for development (SANDPATH_DEVELOPMENT): staff tools for everyone.
    static const bool developmentBuild;

    // The menu's buttons, in the order the menu scene's objects name them.
    enum ButtonIndex { Play = 0, Stages, Shop, Settings, Cave, LevelEditor, Tasks, Daily, ButtonCount };

    std::vector<engine::ui::Button*> buttons;
    engine::ui::Button* insaneButton = nullptr;
    engine::GameObject* dailyRewardButton = nullptr;
    engine::GameObject* dailyRewardAlert = nullptr;
    engine::GameObject* furnitureAvailableForPurchaseIndicator = nullptr;
    engine::GameObject* tasksCompletedIndicator = nullptr;
    engine::ui::Button* caveButton = nullptr;
    std::vector<WeightedValue> weightedValues{{"5 coins", 3, 1}, {"10 coins", 2, 2}, {"20 coins", 1, 3}};
    bool canShowTomatoIndicator = false;
    engine::ui::Button* playButton = nullptr;
    engine::ui::LayoutGroup* buttonsVerticalGroupLayout = nullptr;
    int playButtonIndex = -1;
    engine::GameObject* playButtonParent = nullptr;
    bool isInternetAvailable = false;
    engine::ui::Button* btnTaskTrigger = nullptr;
    engine::GameObject* dailyLoginLockedIcon = nullptr;
    engine::GameObject* taskSystemLockedIcon = nullptr;
    engine::GameObject* caveButtonLockedIcon = nullptr;
    bool dontDisplayTaskUnlockPopup = false;
    bool displayedDailyRewardAtStart = false;
    // The balances, counting up to each change.
    CoinsButton* coinsButton = nullptr;
    StarsButton* starsButton = nullptr;

    // What the meta game answers once it is built (until then nothing waits
    // there): tasks done, a daily reward ready, furniture that can be bought
    // on a cave floor; and its screens and unlock notices.
    std::function<bool()> canEnableTaskTomatoIndicator;
    std::function<bool()> isAnyRewardAvailable;
    std::function<bool(int cave)> isAnyFurnitureUpgradable;
    std::function<void()> openDailyLoginPanel;
    std::function<void()> openTaskPopup;
    std::function<void()> showTaskUnlockedPopup;
    std::function<void()> showDailyLoginUnlockedPopup;
    // The ad mediation client's state: initialised yet, and the banner's show.
    std::function<bool()> adsInitialised;
    std::function<void()> showBanner;
    // Gift draws (1..total inclusive); the engine's random stream by default.
    std::function<int(int total)> drawGift;

    void Show() override;
    void Hide() override;
    void StageButtonTapped() override;
    void ShopButtonTapped() override;

    // Button handlers.
    void OnPlaybuttonTapped();
    void OnMyCaveClicked();
    void OnTaskUIClicked();
    void OnClickDailyRewardButton();
    void LevelEditorButtonTapped();

    void UpdateTaskBtnState();
    void UpdateDailyRewardButtonState();
    void CheckRVTimerStatus();
    void CheckBannerAds();
    void ShowLevelEditorButtonForWizards();
    void UpdateButtonsLockStatus();
    void CheckForTomatoIndicator();
    void CheckTasksTomatoIndicator();
    bool IsTomatoIndicatorActive() const;
    void OnRewardStatusUpdated();
    void OnConnectivityChange(bool isConnected, const std::string& errorMsg);
    int RandomGift();
    void UpdateButton(engine::GameObject& anchor, int index);
    glm::vec4 GetButtonColor(int index) const;
    glm::vec3 GetButtonPos(int index);
    void getPlayButton();
    void resetPlayButton();
    void SetDontDisplayTaskUnlockPopup(bool value) { dontDisplayTaskUnlockPopup = value; }
    bool CoinChangeSubscribed() const { return coinToken_ != 0; }

    // The notices of the locked buttons: the mine where each unlocks.
    static void ShowToastForCaveButton();
    static void ShowToastForDailyRewardButton();
    static void ShowToastForTaskButton();
    // The doll house is not built yet: its buttons say so.
    static void ShowDollHouse();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;
    void BuildWidgets(engine::GameObject& into) override;

private:
    LocalDB* Store() const;
    PlayerData* Player() const;
    void checkTaskSystemButtonActivation();
    engine::Routine checkDailyRewardButtonActivation();
    engine::Routine updateCaveButtonStatus();
    engine::Routine WaitToShowDailyRewardButton();
    void RunBannerHandler();
    engine::ui::Button& MenuButton(engine::GameObject& parent, ButtonIndex index, const std::string& name,
                                   const std::string& glyph, const std::string& caption, glm::vec4 color,
                                   std::function<void()> onClick);

    engine::Event<>::Token coinToken_ = 0;
    PlayerData* coinPlayer_ = nullptr;
    platform::ConnectivityChecker::Token connectivityToken_ = 0;
    bool bannerHandlerPending_ = false;
};
