/*
 * Builds and drives the panel shown after a lost attempt. BuildWidgets creates the labels, buttons
 * and badges; the other methods switch those widgets through stored pointers, so it must have run
 * before them. SetCause fills the cause line, ShowFade reports the loss to analytics,
 * ShowSkipLevel decides whether the skip offer is open, locked or absent, and CheckAdIconOnRetry
 * sets the advert badge here and on the GameView. The two buttons run the commands held in
 * LevelCommands::current.
 */
#include "screens/GameOverView.h"

#include "core/EditState.h"
#include "core/LocalizationManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "monetisation/GJAdsManager.h"
#include "monetisation/GJAnalyticsManager.h"
#include "screens/GameView.h"
#include "screens/LevelCommands.h"
#include "screens/ScreenData.h"
#include "screens/TutorialManager.h"
#include "screens/UIManager.h"
#include "screens/widgets/LockBadge.h"
#include "screens/widgets/UIFactory.h"
#include "screens/widgets/UIPalette.h"
#include "store/LocalDB.h"
#include "store/PlayerData.h"

using namespace engine::ui;

namespace {

constexpr glm::vec2 kPanel{860.0f, 760.0f};
constexpr glm::vec2 kButton{420.0f, 140.0f};
// Stage whose number the lock's toast names, and the number shown as it is when the database has
// no such stage.
constexpr int kSkipUnlockStage = 2;

using ScreenData::Db;
using ScreenData::Player;

} // namespace

void GameOverView::Awake() {
    instance = this;
    ViewScript::Awake();
}

void GameOverView::OnDestroy() {
    // Another view may have registered itself since; its pointer must survive this one's
    // destruction.
    if (instance == this) instance = nullptr;
}

std::string GameOverView::CauseText(DeathCause cause) {
    switch (cause) {
    case DeathCause::Fall: return LocalizationManager::GetLocalizedValue("Lost_Fall", "The miner fell too far");
    case DeathCause::Hit: return LocalizationManager::GetLocalizedValue("Lost_Hit", "Something fell on the miner");
    case DeathCause::Lava: return LocalizationManager::GetLocalizedValue("Lost_Lava", "The miner touched lava");
    case DeathCause::Drowned: return LocalizationManager::GetLocalizedValue("Lost_Drowned", "The miner drowned");
    case DeathCause::Blast:
        return LocalizationManager::GetLocalizedValue("Lost_Blast", "The miner was caught in a blast");
    case DeathCause::Monster:
        return LocalizationManager::GetLocalizedValue("Lost_Monster", "A monster caught the miner");
    // Falls through to the empty return below, which SetCause takes as a reason to hide the label.
    case DeathCause::Unknown: break;
    }
    return {};
}

void GameOverView::SetCause(DeathCause cause) {
    const std::string text = CauseText(cause);
    causeLabel->text = text;
    // Switched both ways on each call, so the cause of an earlier loss does not linger when the
    // next one is unknown.
    causeLabel->gameObject().SetActive(!text.empty());
}

void GameOverView::BuildWidgets(engine::GameObject& into) {
    fade = into.AddComponent<CanvasGroup>();
    Image& panel = UIFactory::Dialog(into, "GameOver", kPanel);
    UIFactory::Label(panel.gameObject(), "Title", LocalizationManager::GetLocalizedValue("Lost", "Level failed"), 90.0f,
                     UIPalette::red, true)
        .rectTransform()
        .Place({0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -50.0f}, {780.0f, 120.0f});
    causeLabel = &UIFactory::Label(panel.gameObject(), "Cause", "", 50.0f, UIPalette::text);
    causeLabel->wrap = true;
    causeLabel->rectTransform().Place({0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -185.0f}, {760.0f, 140.0f});
    causeLabel->gameObject().SetActive(false);

    // The command is looked up at the tap, not while building, so a restart command installed
    // later is the one that runs.
    retryButton = &UIFactory::TextButton(
        panel.gameObject(), "Button Restart", LocalizationManager::GetLocalizedValue("Retry", "Retry"), kButton,
        UIPalette::button, [] { UIManager::StartsLevel([] { LevelCommands::Run(LevelCommands::current.restart); }); });
    retryButton->rectTransform().Place({0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 230.0f}, kButton);
    Image& ad = UIFactory::Panel(retryButton->gameObject(), "AdIcon", UIPalette::red);
    // The badge lies over the button's corner; without this it would catch taps meant for retry.
    ad.raycastTarget = false;
    ad.rectTransform().Place({1.0f, 1.0f}, {1.0f, 1.0f}, {20.0f, 20.0f}, {80.0f, 50.0f});
    UIFactory::Label(ad.gameObject(), "Label", "AD", 32.0f, UIPalette::text, true).rectTransform().Stretch();
    adIcon = &ad.gameObject();
    adIcon->SetActive(false);

    skipLevelButton = &UIFactory::TextButton(panel.gameObject(), "Button Skip",
                                             LocalizationManager::GetLocalizedValue("SkipLevel", "Skip level"), kButton,
                                             UIPalette::gold, [] { LevelCommands::Run(LevelCommands::current.skip); });
    skipLevelButton->rectTransform().Place({0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 60.0f}, kButton);
    // The badge has its own tap handler, so a tap on a locked offer explains the lock although the
    // button beneath is not interactable.
    skipButtonLock = &LockBadge::Make(skipLevelButton->gameObject(), "SkipLock", 100.0f, [this] { ShowSkipToast(); });
}

void GameOverView::ShowFade(float waitTime) {
    ViewScript::ShowFade(waitTime);
    if (GJAnalyticsManager* hub = GJAnalyticsManager::instance) {
        const PlayerData* player = Player();
        // Without a player the loss is still reported, under level 0.
        hub->LevelFinishedEvent(player ? player->level_id : 0, "lost", false);
        hub->ScreenViewed("game_over");
    }
}

void GameOverView::ShowSkipLevel() {
    // Brings back a button that the last branch of an earlier call may have hidden.
    skipLevelButton->gameObject().SetActive(true);
    const TutorialManager* tutorial = TutorialManager::instance;
    // With no tutorial, or with it or its third step done, the offer is open and the stage gates
    // below are not consulted.
    if (!tutorial || tutorial->isTutorialComplete || tutorial->IsFtueLevelComplete(FtueStepsEnum::Step3)) {
        skipButtonLock->SetActive(false);
        skipLevelButton->setInteractable(true);
        return;
    }
    LocalDB* db = Db();
    const PlayerData* player = Player();
    const int current = player ? player->level_id : 0;
    // A database without the first or third stage has no such gate.
    const auto first = db ? db->GetLastLevelStatsOfStage(1) : std::nullopt;
    const auto third = db ? db->GetLastLevelStatsOfStage(3) : std::nullopt;
    const bool onThird = third && current == third->level_id;
    // Locked while the last level of stage 1 is unsolved, or while the player is on the last level
    // of stage 3. With stage 1 solved, any other level leaves the offer open.
    const bool locked = (first && first->solved != 1) || onThird;
    skipLevelButton->setInteractable(!locked);
    skipButtonLock->SetActive(locked);
    // On that last level of stage 3 the delay removes the offer altogether, overriding the lock
    // just set, so neither button nor badge remains.
    if (player && player->IsCaveMetaDelay() && onThird) {
        skipLevelButton->gameObject().SetActive(false);
        skipLevelButton->setInteractable(false);
        skipButtonLock->SetActive(false);
    }
}

void GameOverView::CheckAdIconOnRetry() {
    if (EditState::EditorEnabled()) {
        // In the editor only this screen's badge is turned off; the GameView's is left as it was.
        ToggleAdIcon(false);
        return;
    }
    const bool due = GJAdsManager::instance && GJAdsManager::instance->CanShowInterstitial();
    ToggleAdIcon(due);
    // Passes on the same answer, so the restart button in the level and the retry button here
    // agree.
    if (GameView::instance) GameView::instance->ActivateAdIcon(due);
}

void GameOverView::ToggleAdIcon(bool shown) { adIcon->SetActive(shown); }

void GameOverView::ShowSkipToast() const {
    LocalDB* db = Db();
    const auto stage = db ? db->GetStageByNumber(kSkipUnlockStage) : std::nullopt;
    std::string text = LocalizationManager::GetLocalizedValue("Unlock_Icons", "Unlocks in Mine {0}");
    // The placeholder is three characters long. With the fallback text and no stage found, the
    // result is "Unlocks in Mine 2"; a translation without the placeholder is shown unchanged.
    if (const auto at = text.find("{0}"); at != std::string::npos)
        text.replace(at, 3, std::to_string(stage ? db->GetStageNumber(stage->id) : kSkipUnlockStage));
    UIManager::ShowMessage(text, 2.0);
}
