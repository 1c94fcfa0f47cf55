#pragma once
#include <functional>
#include <optional>

#include "screens/ViewScript.h"
#include "store/records/Level.h"
#include "store/records/NextLevelInfo.h"
#include "store/records/Stage.h"

namespace engine::ui {
class Button;
class Text;
class RectTransform;
} // namespace engine::ui
class AdBoosterMinigame;
class CoinsButton;
class LocalDB;
class PlayerData;
class StarsButton;

// The screen after a won level: unlocks the stage's next level, pays the
// stars of a first completion, shows the coins collected (credited as the
// view opens), offers the rewarded coin booster, and hands over to the next
// level, the stage picker when a stage was just finished, or the caves.
// Every balance is stored before its fly-in starts; the fly-ins only show it.
class LevelCompleteView : public ViewScript {
public:
    static inline LevelCompleteView* instance = nullptr;

    engine::ui::Text* rewardTitle = nullptr;
    engine::ui::Text* coinsLabel = nullptr;
    engine::ui::Text* multiplierLabel = nullptr;
    engine::ui::Text* continueButtonLabel = nullptr;
    engine::ui::Text* starsLabel = nullptr;
    engine::ui::Text* levelLabel = nullptr;
    engine::GameObject* rewardView = nullptr;
    engine::GameObject* coinsView = nullptr;
    engine::GameObject* starRewards = nullptr;
    engine::GameObject* multiplierBadge = nullptr;
    CoinsButton* coinsButton = nullptr;
    StarsButton* starsbutton = nullptr;
    engine::ui::Button* rewardButton = nullptr;
    engine::ui::Button* continueButton = nullptr;
    engine::ui::Button* caveButton = nullptr;
    engine::GameObject* caveButtonLockIcon = nullptr;
    engine::GameObject* furnitureAvailableForPurchaseIndicator = nullptr;
    AdBoosterMinigame* adBoosterMinigame = nullptr;
    engine::ui::RectTransform* starsIcon = nullptr;
    engine::ui::RectTransform* coinsIcon = nullptr;

    int reward = 0;
    bool unlockStage = false;
    std::optional<Level> level;
    bool isActiveFortuneWheel = false;
    bool isFirstTime = false;
    bool levelFinishedEventTriggered = false;
    bool didPlayAdBooster = false;
    // Stars paid by this showing (0 on a replay).
    int starsPaid = 0;

    int Multiplier() const { return multiplier_; }
    void SetMultiplier(int value) { multiplier_ = value; }

    void Show(int level_id, bool firstTime);
    using ViewScript::Show;
    void Hide() override;

    // A second tap on Continue or Cave while the first is handled is ignored.
    void ContinueButtonTapped();
    void CaveButtonTapped();
    void RewardButtonTapped();
    void SetMultipler();
    void ShowBosterMinigame();
    void RewardedVideoToUnlockStageCompleted(bool success);

    // True when the button takes taps and is shown in colour.
    static bool IsPlain(const engine::ui::Button& button);

protected:
    void Awake() override;
    void OnDestroy() override;
    void BuildWidgets(engine::GameObject& into) override;

private:
    void BuildCounters(engine::GameObject& safe);
    void BuildRewards(engine::GameObject& panel);
    void BuildButtons(engine::GameObject& panel);
    void DecideTheWayOn(LocalDB& db, PlayerData* player, int level_id);
    void StageCompleteStep(LocalDB& db, int stage_id);
    void PayStars(LocalDB& db, int level_id);
    void ShowCoins();
    void SetUpButtons();
    void NextLevelButtonSetup();
    void CaveButtonSetup();
    void LevelFinishedEvent();
    void ReportContinue();
    // The first tap of Continue or Cave in a showing; false for any later one.
    bool TakeTap(const char* button);
    bool CurrentLevelInFirstStage() const;
    static bool PickerShows();
    void HighlightForTutorial(engine::ui::Button& button, std::function<void()> then);
    void ShowCaveToast() const;
    engine::Routine ButtonTimer(float seconds);
    engine::Routine BoosterPayout(int coins);
    engine::Routine ScrollToNextStage();

    int multiplier_ = 0;
    std::optional<Stage> stage_;
    // Counts the showings, so a late fly-in callback of an earlier one is dropped.
    int showing_ = 0;
    bool tapHandled_ = false;
    bool boosterPaid_ = false;
};
