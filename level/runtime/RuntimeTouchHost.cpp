#include "level/runtime/RuntimeTouchHost.h"

#include "engine/Time.h"
#include "level/GameManager.h"
#include "screens/TutorialManager.h"
#include "screens/widgets/ScreenControls.h"

bool RuntimeTouchHost::physicsPaused() const { return game_.physicsPaused; }

bool RuntimeTouchHost::TutorialDialogShowing() const { return TutorialManager::IsDisplaying(); }

bool RuntimeTouchHost::fastForward() const { return game_.fastForward; }
void RuntimeTouchHost::BeginFastForward() { game_.BeginFastForward(); }
void RuntimeTouchHost::EndFastForward() { game_.EndFastForward(); }
void RuntimeTouchHost::MinersPlanPaths() { game_.MinersPlanPaths(); }
bool RuntimeTouchHost::IsOverScreenControl(int fingerId) const { return ScreenControls::IsOverScreenControl(fingerId); }

void RuntimeTouchHost::AddTimeSpent(float seconds) {
    game_.timeSpent += seconds;
    game_.timeSpentInLevel += seconds;
    game_.lastActiveTime = engine::Time::time();
}
