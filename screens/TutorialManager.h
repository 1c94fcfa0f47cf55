#pragma once
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/TweenHandle.h"
#include "screens/FtueStepsEnum.h"
#include "screens/PointerDirectionEnum.h"
#include "store/meta/ITutorialManager.h"

class LocalDB;
class PlayerData;
namespace engine {
class Animator;
}
class TutorialDialogView;
namespace engine::ui {
class Button;
class Image;
class LayoutGroup;
class RectTransform;
} // namespace engine::ui

// Where the player stands in the tutorial, and the one tutorial on screen at
// a time: lines shown one per tap, an element lifted above the dim layer and
// a pointer at it. Closing the last line moves the tutorial on by a step when
// the tutorial that opened it says so. The screens read the step as a gate.
class TutorialManager : public engine::Component, public ITutorialManager {
public:
    using Callback = std::function<void()>;

    static inline TutorialManager* instance = nullptr;
    static constexpr const char* SolutionTutorialText = "SolutionFtueText";
    static constexpr const char* StarsTutorialText1 = "StarsFtueText1";
    static constexpr const char* StarsTutorialText2 = "StarsFtueText2";

    explicit TutorialManager(PlayerData* player = nullptr, LocalDB* db = nullptr) : playerData_(player), db_(db) {}

    static TutorialManager* Instance() { return instance; }

    bool isTutorialComplete = false;
    // A tutorial is on screen: touches do not dig.
    bool isTutorialDisplaying = false;
    bool isFtueSynced = false;
    // Whether closing the tutorial on screen advances the step.
    bool canUpdateFtueLevel = true;
    FtueStepsEnum currentFtueLevel = FtueStepsEnum::NONE;
    // The panel that shows the lines; without one (bare headless runs) a
    // tutorial stays on screen until dialogCloseCallback is called.
    TutorialDialogView* tutorialDialogView = nullptr;
    // The pointer's holder and picture, made with the manager.
    engine::GameObject* pointerContainer = nullptr;
    engine::ui::Image* pointerImage = nullptr;
    // Holds the bool "PlayClickTutorial": the pointer taps instead of bobbing.
    engine::Animator* pointerAnimator = nullptr;
    // The remote integer "activate_ftue_3"; 0 marks the solution and stars
    // tutorials as shown.
    std::function<int()> activateFtue3;

    // The gate ids SyncFtue derives from the content database.
    int displayFtueStep2StageId = 0;
    int completeFtueStageId = 0;
    int ftueEndOnLevel = 0;
    int startFtueStep3 = 0;
    int solutionFtueStartLevel = 0;
    int taskSystemUnlockLevelId = 0;
    int dailyLoginUnlockLevelId = 0;
    int skipButtonUnlockLevelId = 0;
    int DisplayFtueStep2StageId() const { return displayFtueStep2StageId; }
    int CompleteFtueStageId() const { return completeFtueStageId; }
    int FtueEndOnLevel() const { return ftueEndOnLevel; }
    int StartFtueStep3() const { return startFtueStep3; }
    int SolutionFtueStartLevel() const { return solutionFtueStartLevel; }
    int TaskSystemUnlockLevelId() const { return taskSystemUnlockLevelId; }
    int DailyLoginUnlockLevelId() const { return dailyLoginUnlockLevelId; }
    int SkipButtonUnlockLevelId() const { return skipButtonUnlockLevelId; }

    static bool IsDisplaying() { return instance && instance->isTutorialDisplaying; }
    bool IsTutorialDisplaying() const { return isTutorialDisplaying; }
    bool IsTutorialComplete() const { return isTutorialComplete; }
    bool IsFtueSynced() const { return isFtueSynced; }
    FtueStepsEnum CurrentFtueLevel() const { return currentFtueLevel; }
    // The dialog's own transform: screens lift elements under it.
    engine::ui::RectTransform* TutorialDialogPanel() const;

    bool IsFtueLevelComplete(FtueStepsEnum step) const;
    void ForceUpdateFtueLevelTo(FtueStepsEnum step);
    void SkipTutorial() override;
    void EndTutorial();
    void ResetTutorial();
    bool CanInitiateStarsFtue(int nextCaveUnlockPrice) const;
    void SyncFtue() override;
    // The localised lines registered under `key` ("Step1", ...); none for an unknown key.
    std::vector<std::string> GetLocalizedTexts(const std::string& key) const;

    // 1. Lines only; ignored once the tutorial is done or while one shows.
    void ShowTutorial(const std::vector<std::string>& texts, Callback callback = {});
    // 2. Lines, a highlighted element and a pointer at it.
    void ShowTutorial(engine::GameObject* highlightObject, PointerDirectionEnum dirEnum,
                      const std::vector<std::string>& texts, glm::vec2 pointerOffset, Callback callback,
                      engine::ui::Button* buttonCallback, bool centerPointer, bool canUpdateFtueSteps);
    // 3. Lines and a highlighted element; never advances the step.
    void ShowTutorial(engine::GameObject* highlightObject, const std::vector<std::string>& texts, Callback callback,
                      engine::ui::Button* buttonCallback);
    // 4. A highlighted element only.
    void ShowTutorial(engine::GameObject* highlightObject, Callback callback, engine::ui::Button* buttonCallback,
                      bool canUpdateFtueSteps);
    // 5. A highlighted element the caller closes: the close handler joins
    // the caller's `closeTutorial` chain.
    void ShowTutorial(engine::GameObject* highlightObject, Callback& closeTutorial, engine::ui::Button* buttonCallback,
                      Callback callback);

    // Lifts `go` above the dim layer (the last child of the dialog), turning
    // the given layout groups off while it is away; puts back an element
    // lifted before.
    void MoveObjectToTutorial(engine::GameObject* go, engine::ui::LayoutGroup* verticalLayout = nullptr,
                              engine::ui::LayoutGroup* horizontalLayout = nullptr);
    void ResetObjectFromTutorial(engine::GameObject* go);
    // The element lifted now, if any.
    engine::GameObject* LiftedObject() const { return tutorialObjectIndex >= 0 ? liftedObject_ : nullptr; }

    // A tap on the dialog: the next line, or the end of this tutorial.
    void dialogCloseCallback();
    // The line on screen; empty when none.
    const std::string& DisplayedText() const { return displayed_; }
    engine::GameObject* HighlightedObject() const { return highlighted_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct Line {
        std::string key;
        std::string english; // empty: the key's own text when missing
    };

    // Steps 2 to 5 of every form: the callback, the lines, the report, the
    // highlight and, when there is something to show, the dialog.
    void SetUp(const std::vector<std::string>& texts, Callback callback, engine::GameObject* highlight,
               engine::ui::Button* button);
    void OpenDialog();
    void HidePointer();
    void StoreStep(int step);
    int StoredStep() const;
    engine::Routine PointerRoutine(PointerDirectionEnum dir, glm::vec2 pointerOffset, bool click, bool centerPointer);
    engine::Routine LiftWhenReady(engine::GameObject* go, engine::ui::LayoutGroup* vertical,
                                  engine::ui::LayoutGroup* horizontal);
    void Bob(bool down);
    void BuildPointer();

    PlayerData* playerData_;
    LocalDB* db_;
    std::map<std::string, std::vector<Line>, std::less<>> textDialogDict;
    std::deque<std::string> dialogTextQueue;
    bool hasQueue_ = false;
    Callback tutorialCallback;
    engine::ui::Button* closeCallbackButton = nullptr;
    engine::GameObject* highlighted_ = nullptr;
    std::string displayed_;
    // Where the lifted element came from.
    engine::GameObject* liftedObject_ = nullptr;
    engine::GameObject* tutorialObjectParent = nullptr;
    int tutorialObjectIndex = -1;
    engine::ui::LayoutGroup* verticalLayoutTut = nullptr;
    engine::ui::LayoutGroup* horizontalLayoutTut = nullptr;
    engine::TweenHandle pointerTween_;
};
