/*
 * Passes what the touch handler asks or orders on to the game, the tutorial, the UI event system
 * and the level plate. The host keeps no state of its own, so each answer reflects the moment of
 * the call.
 */
#include "level/runtime/RuntimeTouchHost.h"

#include "engine/Time.h"
#include "engine/ui/UIEventSystem.h"
#include "level/GameManager.h"
#include "level/runtime/ILevelFlowStore.h"
#include "screens/GameView.h"
#include "screens/LevelPlateScript.h"
#include "screens/TutorialManager.h"

bool RuntimeTouchHost::physicsPaused() const { return game_.physicsPaused; }

bool RuntimeTouchHost::TutorialDialogShowing() const { return TutorialManager::IsDisplaying(); }

bool RuntimeTouchHost::fastForward() const { return game_.fastForward; }
void RuntimeTouchHost::BeginFastForward() { game_.BeginFastForward(); }
void RuntimeTouchHost::EndFastForward() { game_.EndFastForward(); }
void RuntimeTouchHost::MinersPlanPaths() { game_.MinersPlanPaths(); }
bool RuntimeTouchHost::IsOverScreenControl(int fingerId) const {
    return engine::ui::UIEventSystem::IsPointerOverControl(fingerId);
}

double RuntimeTouchHost::lastActiveTime() const { return game_.lastActiveTime; }
void RuntimeTouchHost::SetLastActiveTime(double now) { game_.lastActiveTime = now; }

// Takes an increment, not a total: two calls with 0.5 add 1.0 to both counters and to the stored
// time.
void RuntimeTouchHost::AddTimeSpent(float seconds) {
    game_.timeSpent += seconds;
    game_.timeSpentInLevel += seconds;
    // Stored at once, so time on a level that is never solved counts too.
    if (game_.flowStore) game_.flowStore->AddTimeSpent(game_.CurrentLevelId(), seconds);
}

// Does nothing while there is no game view or the view has no plate.
void RuntimeTouchHost::HideLevelPlate() {
    if (GameView::instance && GameView::instance->levelPlate) GameView::instance->levelPlate->Hide(0.2f);
}
