/*
 * Drives the first-run tutorial: it keeps the current step, shows queued lines through
 * TutorialDialogView and points at or lifts screen elements. SyncFtue brings the step in line with
 * the player's progress. A ShowTutorial call fills the queue through SetUp, and OpenDialog shows
 * one line; each close comes back to dialogCloseCallback, which opens the next line or finishes,
 * advances the step if allowed and runs the caller's callback. isTutorialDisplaying keeps a second
 * tutorial from starting over a running one. The pointer and the lifting run as coroutines,
 * because they wait for the dialog panel or the element to be ready.
 */
#include "screens/TutorialManager.h"

#include "core/LocalizationManager.h"
#include "core/Logger.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISprites.h"
#include "engine/ui/UITween.h"
#include "monetisation/GJAnalyticsManager.h"
#include "screens/TutorialDialogView.h"
#include "store/LocalDB.h"
#include "store/PlayerData.h"

namespace {

constexpr const char* kPlayClick = "PlayClickTutorial";

int Step(FtueStepsEnum step) { return static_cast<int>(step); }

} // namespace

void TutorialManager::Awake() {
    // The first manager keeps the role; a later one does not replace it.
    if (!instance) instance = this;
    currentFtueLevel = static_cast<FtueStepsEnum>(StoredStep());
    isTutorialComplete = currentFtueLevel == FtueStepsEnum::Last;
    // Each line pairs a lookup key with an English text; an empty English text means the key alone
    // is looked up.
    textDialogDict = {
        {"Step1", {{"Wow! It looks like im stuck!", ""}, {"Help me out ", ""}}},
        {"Step4", {{"YOUR WALLET SEEMS HEAVY!", ""}}},
        {"Step9", {{"THIS IS THE HAPPINESS METER", ""}}},
        {SolutionTutorialText, {{SolutionTutorialText, "Are You Stuck?\nTry Using A Solution To Clear The Level."}}},
        {StarsTutorialText1,
         {{StarsTutorialText1, "You Have Collected Enough Stars To Add Another Floor To Your Cave"}}},
        {StarsTutorialText2, {{StarsTutorialText2, "Complete Levels To Earn Stars And Add More Floors"}}},
    };
}

void TutorialManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

// The saved step wins. Without player data the step in memory is used, raised to 0 if it is
// negative.
int TutorialManager::StoredStep() const {
    return playerData_ ? playerData_->FtueLevel() : std::max(Step(currentFtueLevel), 0);
}

// Null until the dialog has built its container; LiftWhenReady waits on exactly that.
engine::ui::RectTransform* TutorialManager::TutorialDialogPanel() const {
    if (!tutorialDialogView || !tutorialDialogView->container) return nullptr;
    return tutorialDialogView->container->GetComponent<engine::ui::RectTransform>();
}

// A step counts as complete once the current one is beyond it: at Step3, Step2 is complete and
// Step3 is not.
bool TutorialManager::IsFtueLevelComplete(FtueStepsEnum step) const {
    return isTutorialComplete || Step(step) < Step(currentFtueLevel);
}

// Keeps memory and saved data in step. It only ever raises isTutorialComplete, so going back to an
// earlier step needs the flag cleared separately.
void TutorialManager::StoreStep(int step) {
    currentFtueLevel = static_cast<FtueStepsEnum>(step);
    if (playerData_) playerData_->SetFtueLevel(step);
    if (currentFtueLevel == FtueStepsEnum::Last) isTutorialComplete = true;
}

// Ignored once the tutorial is complete, so a late caller cannot reopen it. Before that the step
// is taken as given, even if it is lower than the current one.
void TutorialManager::ForceUpdateFtueLevelTo(FtueStepsEnum step) {
    if (isTutorialComplete) return;
    StoreStep(Step(step));
}

// Jumps to the last step without the completion event that EndTutorial sends.
void TutorialManager::SkipTutorial() {
    StoreStep(Step(FtueStepsEnum::Last));
    isTutorialComplete = true;
}

void TutorialManager::EndTutorial() {
    ForceUpdateFtueLevelTo(FtueStepsEnum::Last);
    if (GJAnalyticsManager::instance) GJAnalyticsManager::instance->OnTutorialComplete();
}

void TutorialManager::ResetTutorial() {
    // Cleared here because StoreStep does not do it; otherwise IsFtueLevelComplete would go on
    // answering true for every step.
    isTutorialComplete = false;
    StoreStep(Step(FtueStepsEnum::Step0));
}

// Offered once the main tutorial is over, to a player who has not seen it, owns no cave yet and
// can pay: with a price of 10, 10 stars are enough.
bool TutorialManager::CanInitiateStarsFtue(int nextCaveUnlockPrice) const {
    if (!isTutorialComplete || !playerData_) return false;
    return !playerData_->IsStarsFtueDisplayed() && playerData_->Stars() >= nextCaveUnlockPrice &&
           playerData_->CavesUnlocked() == 0;
}

// Works in two parts: it first derives from the content which stages and levels start or end each
// tutorial part, then moves the step to match what the player has already done. The second part
// reads values the first one sets, such as startFtueStep3.
void TutorialManager::SyncFtue() {
    LocalDB* db = db_;
    PlayerData* player = playerData_;
    if (db) {
        const auto stageId = [db](int number) {
            const auto stage = db->GetStageByNumber(number);
            return stage ? stage->id : 0;
        };
        // From the content, so a fresh install without progress rows has them too.
        const auto stageLevels = [db](int number) {
            const auto stage = db->GetStageByNumber(number);
            return stage ? db->GetStageLevels(stage->id) : std::vector<Level>{};
        };
        // A missing stage and a stage without levels both give 0, which the checks below take as
        // no level.
        const auto firstLevel = [&stageLevels](int number) {
            const auto levels = stageLevels(number);
            return levels.empty() ? 0 : levels.front().id;
        };
        const auto lastLevel = [&stageLevels](int number) {
            const auto levels = stageLevels(number);
            return levels.empty() ? 0 : levels.back().id;
        };
        solutionFtueStartLevel = dailyLoginUnlockLevelId = skipButtonUnlockLevelId = firstLevel(2);
        taskSystemUnlockLevelId = firstLevel(3);
        // Without a stage 1 the earlier value stays, rather than being overwritten with 0.
        if (const int stage1 = stageId(1)) displayFtueStep2StageId = stage1;
        int endStage = 2;
        // With the cave delay the tutorial stretches over stages 1 to 3 and ends at stage 4;
        // otherwise it covers stage 1 and ends at stage 2.
        if (player && player->IsCaveMetaDelay()) {
            completeFtueStageId = stageId(4);
            startFtueStep3 = lastLevel(3);
            const int stage3 = stageId(3);
            // Stage 3 is opened only if it is locked and the last unlocked level lies in another
            // stage.
            if (stage3 && db->GetStageIDforLevel(db->GetLastUnlockedLevelId()) != stage3 && db->IsStageLocked(stage3))
                db->UnlockStages(stage3);
            ftueEndOnLevel = firstLevel(4);
            endStage = 4;
        } else {
            completeFtueStageId = stageId(2);
            startFtueStep3 = lastLevel(1);
            ftueEndOnLevel = firstLevel(2);
        }
        const int last = startFtueStep3;
        // A result of 0 marks both the solution hint and the stars hint as already displayed.
        if (activateFtue3 && activateFtue3() == 0 && player) {
            player->IsSolutionFtueDisplayed = true;
            player->SetIsStarsFtueDisplayed(true);
        }
        // The start-up leaves for the menu once the sync is done (isFtueSynced).
        if (!isTutorialComplete) {
            Logger::Log("FTUE || Current FTUE Level : " + FtueStepName(Step(currentFtueLevel)));
            // Read, never created: a fresh install keeps its rows as they are.
            const std::optional<LevelStats> endStats = db->GetLevelStats(endStage, 1);
            const int stage3 = stageId(3);
            const bool stage3Open = !(player && player->IsCaveMetaDelay()) && stage3 && !db->IsStageLocked(stage3);
            // Play recorded in the end stage, or an open stage 3 without the cave delay, shows a
            // player beyond the tutorial, so it is skipped and the daily reward is opened.
            if ((endStats && (endStats->solved > 0 || endStats->time_spent > 0)) || stage3Open) {
                SkipTutorial();
                if (player) player->SetIsDailyRewardUnlocked(true);
            }
            // The order matters, as a later match overrides an earlier one: a solved first level
            // sets Step2, but a happiness value of 1 then moves on to Step10. If nothing matches
            // and the step is still 0 or less, it becomes Step1.
            if (!isTutorialComplete) {
                if (const int first = firstLevel(1); first && db->IsLevelSolved(first))
                    ForceUpdateFtueLevelTo(FtueStepsEnum::Step2);
                if (last && db->IsLevelSolved(last)) ForceUpdateFtueLevelTo(FtueStepsEnum::Step4);
                if (player && player->HappinessMeterValue() == 1) ForceUpdateFtueLevelTo(FtueStepsEnum::Step10);
                if (endStats && endStats->unlocked > 0) ForceUpdateFtueLevelTo(FtueStepsEnum::Step14);
                if (Step(currentFtueLevel) <= 0) ForceUpdateFtueLevelTo(FtueStepsEnum::Step1);
            }
        }
        if (player && !player->IsSolutionFtueDisplayed) player->IsSolutionFtueDisplayed = !db->IsSolutionUsedByPlayer();
    }
    // Set even without a database, so whoever waits for the sync is not held up.
    isFtueSynced = true;
}

std::vector<std::string> TutorialManager::GetLocalizedTexts(const std::string& key) const {
    std::vector<std::string> texts;
    auto it = textDialogDict.find(key);
    // An unknown key gives an empty list, not an error.
    if (it == textDialogDict.end()) return texts;
    for (const Line& line : it->second)
        texts.push_back(line.english.empty() ? LocalizationManager::GetLocalizedValue(line.key)
                                             : LocalizationManager::GetLocalizedValue(line.key, line.english));
    return texts;
}

void TutorialManager::ShowTutorial(const std::vector<std::string>& texts, Callback callback) {
    // This form is for the main tutorial alone; some of the forms with a highlighted element still
    // run after it is complete.
    if (isTutorialComplete || isTutorialDisplaying) return;
    SetUp(texts, std::move(callback), nullptr, nullptr);
}

void TutorialManager::ShowTutorial(engine::GameObject* highlightObject, PointerDirectionEnum dirEnum,
                                   const std::vector<std::string>& texts, glm::vec2 pointerOffset, Callback callback,
                                   engine::ui::Button* buttonCallback, bool centerPointer, bool canUpdateFtueSteps) {
    if (isTutorialDisplaying) return;
    // Changed only after the check above, so a refused call cannot alter how the running tutorial
    // ends.
    canUpdateFtueLevel = canUpdateFtueSteps;
    // The pointer needs its element; it is placed before the dialog opens.
    if (highlightObject) {
        // Set before the coroutine starts, because PointerRoutine takes its target from here.
        highlighted_ = highlightObject;
        StartCoroutine(PointerRoutine(dirEnum, pointerOffset, buttonCallback != nullptr, centerPointer),
                       "PointerRoutine");
    }
    SetUp(texts, std::move(callback), highlightObject, buttonCallback);
}

void TutorialManager::ShowTutorial(engine::GameObject* highlightObject, const std::vector<std::string>& texts,
                                   Callback callback, engine::ui::Button* buttonCallback) {
    if (isTutorialDisplaying) return;
    canUpdateFtueLevel = false;
    SetUp(texts, std::move(callback), highlightObject, buttonCallback);
}

void TutorialManager::ShowTutorial(engine::GameObject* highlightObject, Callback callback,
                                   engine::ui::Button* buttonCallback, bool canUpdateFtueSteps) {
    if (isTutorialDisplaying) return;
    canUpdateFtueLevel = canUpdateFtueSteps;
    SetUp({}, std::move(callback), highlightObject, buttonCallback);
}

void TutorialManager::ShowTutorial(engine::GameObject* highlightObject, Callback& closeTutorial,
                                   engine::ui::Button* buttonCallback, Callback callback) {
    if (isTutorialComplete || isTutorialDisplaying) return;
    // The caller's own function is wrapped: what it held before runs first, then the tutorial
    // closes. The wrapper holds this manager's pointer, so it must not be called after the manager
    // is gone.
    closeTutorial = [previous = closeTutorial, this] {
        if (previous) previous();
        dialogCloseCallback();
    };
    SetUp({}, std::move(callback), highlightObject, buttonCallback);
}

void TutorialManager::SetUp(const std::vector<std::string>& texts, Callback callback, engine::GameObject* highlight,
                            engine::ui::Button* button) {
    tutorialCallback = std::move(callback);
    // An empty list leaves the queue alone; the tutorial then rests on the highlighted element.
    if (!texts.empty()) {
        dialogTextQueue.assign(texts.begin(), texts.end());
        hasQueue_ = true;
    }
    if (GJAnalyticsManager::instance) GJAnalyticsManager::instance->OnTutorialStepStarted(StoredStep());
    if (highlight) highlighted_ = highlight;
    if (button) closeCallbackButton = button;
    // With neither a line nor an element there is nothing to show, and isTutorialDisplaying stays
    // false so the next call is accepted.
    if (!hasQueue_ && !highlighted_) return;
    // A highlighted element without a close button closes with its own button.
    if (!closeCallbackButton && highlighted_) closeCallbackButton = highlighted_->GetComponent<engine::ui::Button>();
    OpenDialog();
}

// Takes one line from the queue for each opening, so three texts open the dialog three times. With
// no line left it passes an empty text, and the dialog then closes through the button or by code.
void TutorialManager::OpenDialog() {
    displayed_.clear();
    if (!dialogTextQueue.empty()) {
        displayed_ = dialogTextQueue.front();
        dialogTextQueue.pop_front();
    }
    if (tutorialDialogView) {
        tutorialDialogView->SetupDialog(
            displayed_, [this] { dialogCloseCallback(); }, closeCallbackButton);
        tutorialDialogView->ShowTutorialDialog();
    }
    isTutorialDisplaying = true;
}

void TutorialManager::dialogCloseCallback() {
    // Both the dialog and a caller's wrapped close function end up here, so a close that comes
    // after the end does nothing.
    if (!isTutorialDisplaying) return;
    if (!dialogTextQueue.empty()) {
        OpenDialog();
        return;
    }
    hasQueue_ = false;
    displayed_.clear();
    // Closed by the caller or from code rather than by a tap: the panel goes too.
    if (tutorialDialogView && tutorialDialogView->isActive) tutorialDialogView->Dismiss();
    HidePointer();
    highlighted_ = nullptr;
    // Moves on by exactly one step, and only if the call that opened the tutorial allowed it and
    // the last step is not reached yet.
    if (canUpdateFtueLevel && !isTutorialComplete && currentFtueLevel != FtueStepsEnum::Last) {
        const int step = StoredStep();
        if (GJAnalyticsManager::instance) GJAnalyticsManager::instance->OnTutorialStepEnd(step);
        StoreStep(step + 1);
        Logger::Log("FTUE || Current FTUE Level : " + FtueStepName(step + 1));
    }
    closeCallbackButton = nullptr;
    // Cleared before the callback runs, because the callback may start the next tutorial and
    // ShowTutorial refuses while this is true. The callback is moved out first, so that a new one
    // can be stored while it runs.
    isTutorialDisplaying = false;
    if (Callback done = std::move(tutorialCallback)) done();
}

// --- the pointer ---

void TutorialManager::BuildPointer() {
    // Built once and then reused; HidePointer switches it off instead of destroying it.
    if (pointerContainer) return;
    pointerContainer = gameObject().scene().CreateObject("Tutorial Pointer", &gameObject());
    auto* rect = pointerContainer->AddComponent<engine::ui::RectTransform>();
    rect->sizeDelta = {150.0f, 150.0f};
    pointerAnimator = pointerContainer->AddComponent<engine::Animator>();
    engine::GameObject* picture = gameObject().scene().CreateObject("Pointer Image", pointerContainer);
    picture->AddComponent<engine::ui::RectTransform>()->Stretch();
    pointerImage = picture->AddComponent<engine::ui::Image>();
    pointerImage->sprite = engine::ui::UISprites::Circle();
    pointerImage->color = {1.0f, 0.82f, 0.2f, 0.95f};
    // The picture lies over the element it points at, so it must not catch the taps meant for that
    // element.
    pointerImage->raycastTarget = false;
    // A child of the picture, so the glyph follows the movement that Bob gives the picture.
    engine::GameObject* arrow = gameObject().scene().CreateObject("Arrow", picture);
    arrow->AddComponent<engine::ui::RectTransform>()->Stretch();
    auto* glyph = arrow->AddComponent<engine::ui::Text>();
    glyph->fontSize = 96.0f;
    glyph->color = {0.25f, 0.15f, 0.05f, 1.0f};
    pointerContainer->SetActive(false);
}

engine::Routine TutorialManager::PointerRoutine(PointerDirectionEnum dir, glm::vec2 pointerOffset, bool click,
                                                bool centerPointer) {
    BuildPointer();
    engine::GameObject* target = highlighted_;
    co_await engine::NextFrame{};
    const auto underDialog = [this, target] {
        return tutorialDialogView && tutorialDialogView->container && target &&
               target->parent() == tutorialDialogView->container;
    };
    co_await engine::WaitWhile{underDialog};
    // The tutorial may have closed or turned to another element during the waits; a pointer for
    // the old one must not appear.
    if (highlighted_ != target || !target) co_return;
    auto* element = target->GetComponent<engine::ui::RectTransform>();
    auto* holder = pointerContainer->GetComponent<engine::ui::RectTransform>();
    if (!element || !holder) co_return;
    const glm::vec2 pivot = element->pivot;
    element->pivot = {0.5f, 0.5f};
    holder->SetParent(element);
    holder->anchorMin = holder->anchorMax = {0.5f, 0.5f};
    const glm::vec2 size = element->size();
    glm::vec2 offset{0.0f};
    // The arrow's glyph takes the place of a turned picture.
    const char* glyph = "\u25BC";
    if (click) {
        // For an element of 300 by 120 this gives (100, -40), or (0, -40) when centred.
        offset = {centerPointer ? 0.0f : size.x / 3.0f, -size.y / 3.0f};
        glyph = "\u25B2";
    } else if (dir == PointerDirectionEnum::UP) {
        // A direction names where the arrow points, so the pointer sits on the opposite side: for
        // a height of 120, UP puts it 60 below the centre.
        offset = {0.0f, -size.y / 2.0f};
        glyph = "\u25B2";
    } else if (dir == PointerDirectionEnum::LEFT) {
        offset = {size.x / 2.0f, 0.0f};
        glyph = "\u25C0";
    } else if (dir == PointerDirectionEnum::RIGHT) {
        offset = {-size.x / 2.0f, 0.0f};
        glyph = "\u25B6";
    }
    holder->anchoredPosition = offset + pointerOffset;
    if (auto* text = pointerContainer->GetComponentInChildren<engine::ui::Text>(true)) text->text = glyph;
    element->pivot = pivot;
    // The offset is set while the pointer is still a child of the element, so it counts from the
    // element's centre; only then does the pointer move to the dialog panel.
    if (engine::ui::RectTransform* dialog = TutorialDialogPanel()) holder->SetParent(dialog, true);
    holder->scale = {1.0f, 1.0f};
    pointerContainer->SetActive(true);
    // Set before Bob, which reads this flag to choose between scaling and moving.
    if (click) pointerAnimator->SetBool(kPlayClick, true);
    Bob(true);
}

// Back and forth by 10 units, half a second each way, until the pointer hides.
void TutorialManager::Bob(bool down) {
    // Ends the chain: each finished tween calls Bob again, and the first call after the pointer is
    // hidden returns here.
    if (!pointerImage || !pointerContainer || !pointerContainer->activeSelf()) return;
    engine::ui::RectTransform& rect = pointerImage->rectTransform();
    // A click pointer pulses between full size and 0.85 instead of moving.
    const bool clicking = pointerAnimator && pointerAnimator->GetBool(kPlayClick);
    pointerTween_ =
        clicking ? engine::ui::UITween::Scale(rect, down ? glm::vec2(0.85f) : glm::vec2(1.0f), 0.5f)
                 : engine::ui::UITween::MoveAnchored(rect, down ? glm::vec2(0.0f, -10.0f) : glm::vec2(0.0f), 0.5f);
    pointerTween_.SetOnComplete([this, down] { Bob(!down); });
}

void TutorialManager::HidePointer() {
    // The routine may still be waiting for its element, and would otherwise show the pointer after
    // the tutorial has ended.
    StopCoroutine("PointerRoutine");
    if (!pointerContainer) return;
    pointerContainer->SetActive(false);
    pointerTween_.Kill();
    if (auto* holder = pointerContainer->GetComponent<engine::ui::RectTransform>()) {
        pointerContainer->SetParent(&gameObject(), false);
        holder->anchoredPosition = {0.0f, 0.0f};
    }
    if (pointerImage) {
        // The tween can stop halfway, so position and scale go back to rest for the next showing.
        pointerImage->rectTransform().anchoredPosition = {0.0f, 0.0f};
        pointerImage->rectTransform().scale = {1.0f, 1.0f};
    }
    if (pointerAnimator) pointerAnimator->SetBool(kPlayClick, false);
}

// --- lifting elements above the dim layer ---

void TutorialManager::MoveObjectToTutorial(engine::GameObject* go, engine::ui::LayoutGroup* verticalLayout,
                                           engine::ui::LayoutGroup* horizontalLayout) {
    if (!go) return;
    StartCoroutine(LiftWhenReady(go, verticalLayout, horizontalLayout), "MoveObjectToTutorial");
}

engine::Routine TutorialManager::LiftWhenReady(engine::GameObject* go, engine::ui::LayoutGroup* vertical,
                                               engine::ui::LayoutGroup* horizontal) {
    co_await engine::WaitUntil{[this] { return TutorialDialogPanel() != nullptr; }};
    // Put back the element lifted before, by what was remembered of it: the
    // dialog's last child may be the pointer, not that element.
    if (LiftedObject()) ResetObjectFromTutorial(liftedObject_);
    engine::ui::RectTransform* panel = TutorialDialogPanel();
    auto* rect = go->GetComponent<engine::ui::RectTransform>();
    // Leaves before anything is recorded, so there is nothing to put back later.
    if (!panel || !rect) co_return;
    liftedObject_ = go;
    // Parent and index are noted before the move, since afterwards they would describe the dialog
    // panel.
    tutorialObjectParent = go->parent();
    tutorialObjectIndex = go->GetSiblingIndex();
    verticalLayoutTut = vertical;
    horizontalLayoutTut = horizontal;
    // Switched off so the layouts do not rearrange the remaining elements while one is away.
    if (vertical) vertical->setEnabled(false);
    if (horizontal) horizontal->setEnabled(false);
    rect->SetParent(panel, true);
}

void TutorialManager::ResetObjectFromTutorial(engine::GameObject* go) {
    // Acts only on the element now lifted; another object or a repeated call changes nothing.
    if (!go || go != liftedObject_ || tutorialObjectIndex < 0) return;
    auto* rect = go->GetComponent<engine::ui::RectTransform>();
    auto* parent = tutorialObjectParent ? tutorialObjectParent->GetComponent<engine::ui::RectTransform>() : nullptr;
    // The usual path also restores the place among the siblings; the fallback restores just the
    // parent.
    if (rect && parent)
        rect->SetParent(parent, true, tutorialObjectIndex);
    else if (tutorialObjectParent)
        go->SetParent(tutorialObjectParent, false);
    // The layouts come back on after the element has returned, so they arrange it with the others.
    if (verticalLayoutTut) verticalLayoutTut->setEnabled(true);
    if (horizontalLayoutTut) horizontalLayoutTut->setEnabled(true);
    verticalLayoutTut = horizontalLayoutTut = nullptr;
    tutorialObjectParent = nullptr;
    liftedObject_ = nullptr;
    tutorialObjectIndex = -1;
}
