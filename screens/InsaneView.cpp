/*
 * Hosts a stage picker on a full-screen backdrop and sets it up afresh each time the view is
 * shown. Both ways in connect the picker's services and initialise it before they ask anything of
 * it.
 */
#include "screens/InsaneView.h"

#include "core/GameGlobals.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "platform/Preferences.h"
#include "screens/StagePicker2.h"
#include "screens/UIManager.h"
#include "screens/widgets/UIFactory.h"
#include "screens/widgets/UIPalette.h"
#include "store/LocalDB.h"

namespace {
constexpr const char* kSeenKey = "has_seen_insane2";
constexpr int kVeryHardPicker = 2;
} // namespace

void InsaneView::Awake() {
    instance = this;
    ViewScript::Awake();
}

void InsaneView::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void InsaneView::BuildWidgets(engine::GameObject& into) {
    // The backdrop fills the whole screen; only the picker keeps to the safe area.
    UIFactory::Panel(into, "Backdrop", {0.09f, 0.07f, 0.05f, 1.0f}, false).rectTransform().Stretch();
    engine::GameObject& safe = UIFactory::SafeArea(into).gameObject();
    stagePicker = &StagePicker2::Build(safe, true, [this] { StageButtonTapped(); });
}

void InsaneView::Show() {
    ViewScript::Show();
    stagePicker->UseScreenServices();
    stagePicker->Init();
    stagePicker->Setup(0);
    LocalDB* db = stagePicker->localDB;
    // Without a database the picker still shows, but no unlock is played and nothing is recorded.
    if (!db) return;
    platform::Preferences& prefs = db->Preferences();
    if (prefs.GetInt(kSeenKey, 0) != 1 &&
        db->GetNumberOfSolvedLevels(kVeryHardPicker) >= GameGlobals::insaneBadgeLevelLimit)
        stagePicker->Unlock(badgeStageId);
    prefs.SetInt(kSeenKey, 1);
}

// Plays the unlock whatever the solved count is, and leaves the stored seen flag alone.
void InsaneView::Unlock(int stageIndex) {
    ViewScript::Show();
    stagePicker->UseScreenServices();
    stagePicker->Init();
    stagePicker->Unlock(stageIndex);
}
