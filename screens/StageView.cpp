/*
 * Builds the main map's stage screen around a StagePicker2 and decides what its corner buttons
 * show. The picker is wired to its services, initialised and set up on the first Show; didSetup
 * then sends later showings to ShowCurrent. Unlock can come before that first Show, so it does its
 * own initialising and sets the same flag. ScrollLockedStage is static and reaches the live view
 * through instance, which Awake sets and OnDestroy clears.
 */
#include "screens/StageView.h"

#include "core/Logger.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "monetisation/GJAnalyticsManager.h"
#include "screens/MainView.h"
#include "screens/StagePicker2.h"
#include "screens/TutorialManager.h"
#include "screens/UIManager.h"
#include "screens/widgets/MenuIcons.h"
#include "screens/widgets/UIFactory.h"
#include "screens/widgets/UIPalette.h"
#include "store/LocalDB.h"

void StageView::Awake() {
    instance = this;
    ViewScript::Awake();
}

void StageView::OnDestroy() {
    // Clears the pointer only if it is still this view's, so a newer view that has registered
    // itself stays reachable.
    if (instance == this) instance = nullptr;
}

void StageView::BuildWidgets(engine::GameObject& into) {
    UIFactory::Panel(into, "Backdrop", {0.09f, 0.07f, 0.05f, 1.0f}, false).rectTransform().Stretch();
    engine::GameObject& safe = UIFactory::SafeArea(into).gameObject();
    stagePicker = &StagePicker2::Build(safe, false, [this] { HomeButtonTapped(); });
    // The very hard levels, once the catalogue has some.
    engine::ui::Button& insane =
        UIFactory::IconButton(safe, "InsaneButton", "\u2620", 120.0f, UIPalette::red, [this] { InsaneButtonTapped(); });
    insane.rectTransform().Place({1.0f, 1.0f}, {1.0f, 1.0f}, {-30.0f, -30.0f}, {120.0f, 120.0f});
    engine::ui::Button& cave = UIFactory::IconButton(safe, "StageCaveButton", "\u2302", 120.0f, UIPalette::button,
                                                     [this] { OnMyCaveClicked(); });
    // The first button covers 30 to 150 units from the right edge, so an offset of 170 leaves a
    // 20-unit gap.
    cave.rectTransform().Place({1.0f, 1.0f}, {1.0f, 1.0f}, {-170.0f, -30.0f}, {120.0f, 120.0f});
    engine::ui::Button& lock = MenuIcons::TappableLock(cave.gameObject(), "LockedCaveButton", 70.0f);
    lock.rectTransform().Place({0.5f, 0.5f}, {0.0f, 0.0f}, {70.0f, 70.0f});
    lock.onClick.Subscribe([] { MainView::ShowToastForCaveButton(); });
    lockedCaveButton = &lock.gameObject();
}

void StageView::Show() {
    ViewScript::Show();
    if (!didSetup) {
        stagePicker->UseScreenServices();
        stagePicker->Init();
        stagePicker->Setup(0);
        didSetup = true;
    } else {
        stagePicker->ShowCurrent();
    }
    if (engine::GameObject* insane = container->Find("SafeArea/InsaneButton")) {
        LocalDB* db = stagePicker->localDB;
        bool any = false;
        // One stage with levels is enough; stages that exist but hold none do not count, and
        // without a database the button stays hidden.
        if (db)
            for (const Stage& stage : db->GetStages(2)) any = any || !db->GetStageLevels(stage.id).empty();
        insane->SetActive(any);
    }
    if (lockedCaveButton) {
        const TutorialManager* tutorial = TutorialManager::instance;
        const bool complete = tutorial && tutorial->isTutorialComplete;
        // The lock goes once the tutorial is complete or has moved past Step3. Without a
        // TutorialManager it stays on.
        lockedCaveButton->SetActive(!complete && !(tutorial && tutorial->IsFtueLevelComplete(FtueStepsEnum::Step3)));
    }
}

void StageView::Hide() {
    ViewScript::Hide();
    if (stagePicker) stagePicker->Hide();
}

void StageView::Unlock(int nextStageID) {
    ViewScript::Show();
    stagePicker->UseScreenServices();
    stagePicker->Init();
    didSetup = true;
    stagePicker->Unlock(nextStageID);
}

void StageView::ScrollLockedStage(int stageId) {
    scrolledToStage = stageId;
    if (!instance || !instance->stagePicker || !instance->didSetup) return;
    StagePicker2& picker = *instance->stagePicker;
    LocalDB* db = picker.localDB;
    // An unknown stage or a missing database gives -1, which scrolls to the first page instead.
    const int index = db ? db->GetStageIndex(stageId) : -1;
    picker.ScrollToIndex(index < 0 ? 0 : index);
}

void StageView::OnMyCaveClicked() {
    if (GJAnalyticsManager::instance) GJAnalyticsManager::instance->FireButtonTappedEvent("cave");
    // The lock covers only the middle 70 of the button's 120 units, so a tap beside it lands here
    // and gets the same toast.
    if (lockedCaveButton && lockedCaveButton->activeSelf()) {
        MainView::ShowToastForCaveButton();
        return;
    }
    MainView::ShowDollHouse();
}
