/*
 * Runs the guided level's start: SetupLevel begins the playback and pauses physics, WaitsForTouch
 * reports that standstill, and ResumeOnTouch ends it.
 */
#include "level/solution/GuidedDrag.h"

#include "core/EditState.h"
#include "level/GameManager.h"
#include "level/ILevelBuildStore.h"
#include "level/solution/SolutionPlayer.h"

bool GuidedDrag::IsFirstLevel(int level_id) const {
    if (!game_.store) return false;
    const std::optional<int> first = game_.store->FirstLevelOfFirstStage();
    return first && *first == level_id;
}

void GuidedDrag::SetupLevel(int level_id) {
    // Cleared first, so that each early return below leaves the guidance off, even after a guided
    // level.
    player_.guidance.solutionDragTut = false;
    if (EditState::EditorEnabled() || !IsFirstLevel(level_id)) return;
    // The store needs no test here: IsFirstLevel is true only when there is one.
    std::optional<Solution> stored = game_.store->GetSolution(level_id);
    if (!stored || stored->sectionList.empty()) return;
    player_.BeginGuidedPlayback(std::move(*stored));
    player_.guidance.Begin();
    // The player follows the drawn path before anything moves.
    game_.PausePhysics();
}

void GuidedDrag::ResumeOnTouch() {
    if (game_.physicsPaused && game_.isPlayingSolution && IsFirstLevel(game_.CurrentLevelId())) game_.ResumePhysics();
}

bool GuidedDrag::WaitsForTouch() const {
    return player_.guidance.solutionDragTut && game_.isPlayingSolution && game_.physicsPaused;
}
