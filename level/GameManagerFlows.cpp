/*
 * Moves the player between levels in answer to buttons, adverts and finished levels. Most paths
 * meet in SwitchToLevel, which loads the definition and asks for the game view; entering that view
 * leads through EnterGameView and StartLevel to SetupLevel, where the build begins. LoadLevel
 * guards both ways, so a level with an unreadable definition is refused before anything changes.
 * The stores, the player data and the screens may each be absent, and the steps that need them are
 * then skipped.
 */
#include <string>

#include "core/EditState.h"
#include "core/GameGlobals.h"
#include "core/Logger.h"
#include "engine/Time.h"
#include "level/GameManager.h"
#include "level/ILevelBuildStore.h"
#include "level/runtime/ILevelFlowStore.h"
#include "level/solution/SolutionDriver.h"
#include "monetisation/CloudService.h"
#include "monetisation/CrashMetadata.h"
#include "monetisation/GJAdsManager.h"
#include "monetisation/GJAnalyticsManager.h"
#include "monetisation/Glimmerjay.h"
#include "platform/Preferences.h"
#include "screens/GameView.h"
#include "screens/StageView.h"
#include "screens/TutorialManager.h"
#include "screens/UIManager.h"
#include "store/PlayerData.h"

// The request is taken only when this returns true. While the tutorial step is unfinished it stays
// pending, so a later call can still honour it.
bool GameManager::SwitchToCave() {
    GJAnalyticsManager* hub = GJAnalyticsManager::instance;
    if (!hub || !hub->ShallSendUserToCave()) return false;
    Logger::Log("-->Push SendUserToCave is True");
    if (!TutorialManager::instance || !TutorialManager::instance->IsFtueLevelComplete(FtueStepsEnum::Step3))
        return false;
    Logger::Log("-->Can Switch To Cave is true");
    hub->ResetSendUserToCave();
    return true;
}

std::optional<LevelAnalyticsInfo> GameManager::GetCurrentLevelAnalyticsInfo() {
    // SetupLevel stores 0 when there is neither a player nor a definition; that becomes the
    // current id if there is one by now, otherwise 1.
    if (lastLevel_id == 0) lastLevel_id = CurrentLevelId() > 0 ? CurrentLevelId() : 1;
    return flowStore ? flowStore->GetLevelAnalyticsInfo(lastLevel_id) : std::nullopt;
}

// Nothing is changed until the definition has been read, so after a failure the level, its data
// and the player are as before. True means that the definition now held carries the asked id;
// callers go no further on false.
bool GameManager::LoadLevel(int level_id) {
    if (store) {
        std::optional<Level> record = store->GetLevelForID(level_id);
        std::optional<LevelData> data = record ? LevelData::FromJson(record->leveldata) : std::nullopt;
        if (record && !data) {
            // Never built under its id, never credited: the level before stays.
            Logger::Error("Level " + std::to_string(level_id) + " has no readable definition; it is not played");
            UIManager::ShowMessage(kUnplayableLevelText);
            return false;
        }
        level = std::move(record);
        // Without a record (a level file's run) the definition given stays.
        if (data) levelData = std::move(*data);
    }
    // SetupLevel later takes its level id from the player data, so the player is told before any
    // build starts.
    if (playerData) {
        if (level)
            playerData->EnterNewLevel(*level);
        else
            playerData->EnterNewLevel(level_id);
    }
    return levelData && levelData->level_id == level_id;
}

// The gate is asked last, so a level whose solution is already stored never reaches it.
void GameManager::RequestMissingSolution(int level_id) {
    if (!flowStore || (store && store->GetSolution(level_id))) return;
    if (solutionRequests.ShouldRequest(level_id)) flowStore->RequestSolution(level_id);
}

// Awake registered the hosts too; doing it again makes this runtime the one that the coming build
// reports to.
void GameManager::EnterGameView() {
    minerHost_.Register();
    obstacleHost_.Register();
    StartLevel(CurrentLevelId());
}

// Decides where Play leads: to the level picker when something is locked, otherwise to the game
// view, perhaps one level further. If level 14 is solved and 15 is unsolved and readable, 15
// becomes current; if 15 is solved as well, 14 is played again.
void GameManager::PlayButtonTapped() {
    if (playerData && store && flowStore) {
        const int id = playerData->level_id;
        // A level the player tapped in the picker is played as chosen, with none of the checks
        // below.
        if (id != playerData->LastLevelCellTappedId()) {
            const std::optional<Level> level = store->GetLevelForID(id);
            const std::optional<LevelStats> stats = store->FindLevelStats(id);
            const int stage = level ? level->stage_id : 0;
            // Missing statistics count as locked, just like an unlocked value of 0.
            if (flowStore->IsStageLocked(stage) || !stats || stats->unlocked == 0) {
                UIManager::StateDidChange(GameState::stageView);
                StageView::ScrollLockedStage(stage);
                return;
            }
            if (stats->solved > 0) {
                const NextLevelInfo next = flowStore->FindNextLockedLevelInfo(id);
                if (flowStore->IsStageLocked(next.stage_id)) {
                    UIManager::StateDidChange(GameState::stageView);
                    StageView::ScrollLockedStage(next.stage_id);
                    return;
                }
                const std::optional<LevelStats> nextStats = store->FindLevelStats(next.level_id);
                // An unreadable next level is never made the current one.
                const std::optional<Level> nextLevel = store->GetLevelForID(next.level_id);
                if ((!nextStats || nextStats->solved == 0) && nextLevel && LevelData::FromJson(nextLevel->leveldata))
                    playerData->level_id = next.level_id;
            }
        }
    }
    UIManager::StateDidChange(GameState::gameView);
}

// Reached through EnterGameView, so it runs for restarts and switches as well as for a first
// start.
void GameManager::StartLevel(int level_id) {
    if (GJAnalyticsManager* hub = GJAnalyticsManager::instance; hub && CloudService::IsServiceActivated()) {
        hub->LogEvent("app_eng_StartLevel");
        hub->CrashLog("StartLevel " + std::to_string(level_id));
        CrashMetadata::Instance().LastLevelStart(level_id);
    }
    if (!LoadLevel(level_id)) return;
    RequestMissingSolution(level_id);
    coinsPickedUp = 0;
    // Must come before the analytics below: it moves lastLevel_id to this level and clears
    // restarts when the level is new. Going from 7 with 2 restarts to 8 therefore reports a first
    // start of 8.
    SetupLevel(-1);
    if (!EditState::EditorEnabled()) {
        if (const auto record = GetCurrentLevelAnalyticsInfo()) Glimmerjay::LevelStart(*record, restarts > 0 ? 1 : 0);
        Glimmerjay::HideCrossPromo();
    }
    if (!playerData || !playerData->no_ads()) ShowBannerAd();
}

// Loads the level and leaves the build to the game view.
void GameManager::SwitchToLevel(int level_id, bool levelEditor) {
    if (!LoadLevel(level_id)) return;
    // Comes after the load, so a refused level does not count towards the adverts.
    GJAdsManager::Instance().AdCountToShowAds();
    if (UIManager::state == GameState::gameView || UIManager::state == GameState::gameOverView)
        if (GameView::instance) GameView::instance->CheckInterstitialAdIcon();
    // Set before the state change, because the build that follows asks EditState. Passing false
    // leaves the flag as it is.
    if (levelEditor) EditState::current.levelEditorEnabled = true;
    // Entering the game view builds the level; building here as well would
    // build it twice.
    UIManager::StateDidChange(GameState::gameView, true);
}

// Rebuilds from the definition already held and keeps a pause. RestartLevelNow instead reads the
// level from the store again.
void GameManager::RestartLevel() {
    // Read first, because CleanupLevel ends by resuming physics.
    const bool wasPaused = physicsPaused;
    CleanupLevel();
    if (UIManager::state == GameState::gameView)
        SetupLevel(-1);
    else
        UIManager::StateDidChange(GameState::gameView); // builds on entry
    if (GameView::instance) GameView::instance->RefreshSkipButton();
    if (wasPaused) {
        // The flag is lowered so that PausePhysics starts from an unpaused state.
        physicsPaused = false;
        PausePhysics();
    }
}

void GameManager::RestartLevelNow(bool refreshSkipButton) {
    SwitchToLevel(CurrentLevelId(), false);
    if (refreshSkipButton && GameView::instance) GameView::instance->RefreshSkipButton();
}

// In the editor the button does nothing while editing or recording.
void GameManager::RestartButtonTapped() {
    if (EditState::EditorEnabled() && (EditState::Editing() || isRecordingSolution)) return;
    if (isPlayingSolution) {
        isPlayingSolution = false;
        ResumePhysics();
    }
    // With the flag down, the next BuildLevel reads the stored solution again.
    if (isRecordingSolution) {
        // An unfinished recording is dropped, not kept half done.
        isRecordingSolution = false;
        solution.reset();
    }
    // Taken and reported before the rebuild, which sets timeSpent back to 0.
    const auto record = GetCurrentLevelAnalyticsInfo();
    if (record && GJAnalyticsManager::instance)
        GJAnalyticsManager::instance->LevelRestart(*record, timeSpent, playerData ? playerData->Coins() : 0);
    // Raised before the restart so that StartLevel reports it as one; SetupLevel keeps the count
    // because the level id is unchanged.
    ++restarts;
    if (record) Glimmerjay::LevelStart(*record, 1);
    // The restart below is not tied to the advert's callback, so it goes ahead whether or not one
    // is shown.
    if (GameView::instance && GameView::instance->CanShowInterstitial() && !EditState::EditorEnabled()) {
        NoteInterstitialStart("level_restart_interstitial");
        Glimmerjay::ShowInterstitial(std::string(GameGlobals::INTERSTITIAL_RESTART_LEVEL),
                                     [this] { InterstitialClosed(); });
    }
    RestartLevelNow(true);
    ShowSolutionFtueAfterRestart();
}

// Any time spent on the tutorial's start level counts as having played it: solved 0 with
// time_spent 12 is enough. A level without statistics is not.
void GameManager::ShowSolutionFtueAfterRestart() {
    const TutorialManager* tutorial = TutorialManager::instance;
    if (!tutorial || !playerData || playerData->IsSolutionFtueDisplayed || !store || !GameView::instance) return;
    const std::optional<LevelStats> stats = store->FindLevelStats(tutorial->SolutionFtueStartLevel());
    if (stats && (stats->solved > 0 || stats->time_spent > 0)) GameView::instance->DisplaySolutionFtue();
}

// Starts the rewarded video; the skip itself waits for its callback. Without a flow store the
// connection is taken as present.
void GameManager::SkipButtonTapped() {
    if (flowStore && !flowStore->IsConnected()) {
        UIManager::ShowNoInternetPopup(true);
        return;
    }
    GJAdsManager& ads = GJAdsManager::Instance();
    if (!ads.IsRewardedVideoAvailable()) {
        Logger::Log("No ads available");
        return;
    }
    ads.currentAdSource = "skip_button";
    Glimmerjay::ShowRewardedVideo([this](bool success) { RewardedVideoToSkipCompleted(success); }, "level_skipped",
                                  std::string(GameGlobals::REWARDED_SKIP_BUTTON));
}

// A completed video leads to one of three results. With "skip_btn" at "1", its default, or with no
// preferences, the level is skipped at once; otherwise a free hint is given if freeSolutionsRV is
// set, and if not, the skip is left to a later frame.
void GameManager::RewardedVideoToSkipCompleted(bool success) {
    if (!success) return;
    // Read before skipping, which moves the player to another level.
    const int id = CurrentLevelId();
    if (!preferences || preferences->GetString("skip_btn", "1") == "1") {
        if (GJAnalyticsManager::instance) GJAnalyticsManager::instance->LevelFinishedEvent(id, "skip", false);
        SkipToNextLevel();
    } else if (freeSolutionsRV) {
        solutions().hint.HintButtonTapped(true);
    } else {
        if (GJAnalyticsManager::instance) GJAnalyticsManager::instance->LevelFinishedEvent(id, "skip", false);
        skipLevelInNextFrame = true;
    }
}

// True tells the caller to stop, since the screen has already changed to the picker. Without a
// flow store nothing counts as locked.
bool GameManager::StopAtLockedStage(int level_id) {
    if (!flowStore) return false;
    const NextLevelInfo locked = flowStore->FindNextLockedLevelInfo(level_id);
    if (!flowStore->IsStageLocked(locked.stage_id)) return false;
    UIManager::StateDidChange(GameState::stageView);
    StageView::ScrollLockedStage(locked.stage_id);
    return true;
}

void GameManager::SkipToNextLevel() {
    const int id = CurrentLevelId();
    if (StopAtLockedStage(id)) return;
    // Unlocked before LevelUp, which looks up the same next level and switches to it: from 20,
    // level 21 is opened first and then entered.
    if (flowStore) flowStore->UnlockLevel(flowStore->FindNextLevelInfo(id).level_id, true);
    LevelUp(false);
    if (GJAnalyticsManager::instance) GJAnalyticsManager::instance->LevelSkipped();
}

// Unlike SkipToNextLevel, this also reports the skip to the flow store and asks for the game view
// itself, even when LevelUp had no level to switch to.
void GameManager::SkipLevelNow() {
    const int id = CurrentLevelId();
    if (StopAtLockedStage(id)) return;
    if (flowStore) {
        flowStore->ReportLevelSkipped(id);
        flowStore->UnlockLevel(flowStore->FindNextLevelInfo(id).level_id, true);
    }
    LevelUp(false);
    UIManager::StateDidChange(GameState::gameView);
    if (GJAnalyticsManager::instance) GJAnalyticsManager::instance->LevelSkipped();
}

// Stays on the level when the next id is 0 or less or equals the current one, as it does without a
// flow store. The advert part still runs then.
void GameManager::LevelUp(bool showAd) {
    const int id = CurrentLevelId();
    const int next = flowStore ? flowStore->FindNextLevelInfo(id).level_id : id;
    if (next > 0 && next != id) SwitchToLevel(next, false);
    // Asked before the counter below is raised, so this level's end counts towards the next
    // decision, not this one.
    const bool interstitial = showAd && IsInterstitialAvailable();
    // Every end-of-level decision counts, whether or not an advert shows.
    if (showAd) GJAdsManager::Instance().LevelCompleteAdsCounter();
    if (interstitial) {
        NoteInterstitialStart("level_end_interstitial");
        // Comes after the switch, because the clean-up within a build resumes physics.
        PausePhysics();
        Glimmerjay::ShowInterstitial(std::string(GameGlobals::INTERSTITIAL_END_OF_LEVEL),
                                     [this] { InterstitialClosed(); });
    }
}

// A player without ads is refused before the ads manager is asked; with no player data the manager
// alone decides.
bool GameManager::IsInterstitialAvailable() const {
    if (playerData && playerData->no_ads()) return false;
    return GJAdsManager::Instance().canShowInterstitialForLevelCompleted();
}

// Call it before showing the advert. Unscaled time is used so that fast-forward or a stopped time
// scale does not distort the moment noted.
void GameManager::NoteInterstitialStart(const char* source) {
    GJAdsManager& ads = GJAdsManager::Instance();
    ads.startShowInterstitialTime = engine::Time::unscaledTime();
    ads.currentAdSource = source;
}

// Ends playback and dragging but does not tear the level down itself.
void GameManager::BackButtonTapped() {
    UIManager::BackButtonTapped();
    dragIndex = 0;
    isPlayingSolution = false;
    isShowingSolution = false;
}

// Either the player's no-ads state or the cohort is enough to keep the banner away.
void GameManager::ShowBannerAd() {
    if ((playerData && playerData->no_ads()) || Glimmerjay::GetPlayerCohort() == "NoBannerAd") return;
    Logger::Log("ShowBannerAd");
    Glimmerjay::ShowBanner();
}

// Has no conditions, so it also runs when ShowBannerAd declined to show one.
void GameManager::HideBannerAd() {
    Logger::Log("HideBannerAd");
    Glimmerjay::HideBanner();
}
