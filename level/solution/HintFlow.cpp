/*
 * Decides whether a tap on the hint button may replay the stored solution, then restarts the
 * level, starts the playback and takes the payment. The refusals come before the restart, so a
 * refused tap does not reset the level being played. The guided first level leaves early, with a
 * restart alone and no charge.
 */
#include "level/solution/HintFlow.h"

#include <string>

#include "core/EditState.h"
#include "core/Logger.h"
#include "core/solution/SolutionCodec.h"
#include "level/GameManager.h"
#include "level/solution/ISolutionStore.h"
#include "level/solution/SolutionDriver.h"
#include "monetisation/GJAnalyticsManager.h"
#include "screens/UIManager.h"
#include "store/PlayerData.h"

void HintFlow::HintButtonTapped(bool free) {
    if (game_.isRecordingSolution) return;
    Logger::Log("Hint button tapped");
    // The player's level id goes first, then the loaded level's, and 0 when there is neither.
    const int id = game_.playerData ? game_.playerData->level_id : (game_.levelData ? game_.levelData->level_id : 0);
    ISolutionStore* store = driver_.store;
    const std::optional<LevelStats> stats = store ? store->FindLevelStats(id) : std::nullopt;
    const std::optional<std::string> text = store ? store->SolutionText(id) : std::nullopt;

    if (driver_.guided.IsFirstLevel(id) && !EditState::EditorEnabled()) {
        // The level set-up starts the guided playback there.
        game_.RestartLevel();
        return;
    }
    const std::optional<Solution> solution = text ? SolutionCodec::DecodeSolutionFromJsonString(*text) : std::nullopt;
    // Both a missing text and one that does not decode end here.
    if (!solution) {
        Logger::Log("Level has no solution :: Level ID : " + std::to_string(id));
        return;
    }
    if (solution->sectionList.empty()) {
        Logger::Log("Solution has no sections");
        return;
    }
    const bool unlocked = stats && stats->solution_unlocked == 1;
    // From here on `free` also covers the editor and the solutions switch, so these skip the shop
    // and the charge alike.
    free = free || EditState::current.solutionsOn || EditState::EditorEnabled();
    const int balance = game_.playerData ? game_.playerData->Solutions() : 0;
    // With a balance of 0, a locked level leads to the shop while an unlocked one still plays.
    if (balance <= 0 && !unlocked && !free) {
        UIManager::StateDidChange(GameState::shopView);
        return;
    }

    // The restart goes first, so that playback begins in a freshly set-up level.
    game_.RestartLevel();
    driver_.player.BeginPlayback(*solution);
    if (game_.playerData) game_.playerData->IsSolutionFtueDisplayed = true;
    // Marking the level unlocked makes the next tap free of charge. The analytics event gets the
    // balance from before the deduction.
    if (!free && !unlocked && store) {
        if (GJAnalyticsManager::instance)
            GJAnalyticsManager::instance->SpendEvent("Solutions", 1, balance, "Hint Button",
                                                     "Level " + std::to_string(id));
        store->ChangeSolutionBalance(-1);
        store->MarkSolutionUnlocked(id);
    }
    if (GJAnalyticsManager::instance) GJAnalyticsManager::instance->CheckHintUsedEvent();
    if (game_.AutoSimulateTouch()) driver_.StartAutoTouches();
}
