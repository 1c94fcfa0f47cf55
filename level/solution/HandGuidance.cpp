/*
 * Moves the tutorial hand once per physics step, driven by a countdown and the index of the point
 * it shows. A finger off the path makes the hand tap at the point to trace; otherwise the hand
 * walks ahead, and a touch on the path sends it away.
 */
#include "level/solution/HandGuidance.h"

#include "core/solution/TutorialHand.h"
#include "monetisation/GJAnalyticsManager.h"
#include "screens/TutorialManager.h"

void HandGuidance::Begin() {
    solutionDragTut = true;
    solutionDragTutIndex = 0;
    solutionDragTutPause = 0;
}

void HandGuidance::Step(TutorialHand* hand, const std::vector<DragPos>& dragList, int solutionDragIndex, bool touched) {
    const int count = static_cast<int>(dragList.size());
    if (solutionDragIndex < 0 || solutionDragIndex >= count) return;
    if (touched && fingerOffPath) {
        TapWhereToStart(hand, dragList, solutionDragIndex);
        return;
    }
    offPathSteps_ = 0;
    // A pause of 2 counts down to 1, then to 0, where the hand moves on, so each point lasts two
    // steps.
    if (--solutionDragTutPause < 1) {
        if (++solutionDragTutIndex >= count) {
            // The next round starts from where the finger has got to, not from the path's
            // beginning.
            solutionDragTutIndex = solutionDragIndex;
            solutionDragTutPause = restAtEnd;
            if (hand) hand->MoveTo(TutorialHand::away);
        } else {
            ShowNextPoint(hand, dragList);
        }
    }
    // Comes last so that it overrides a point shown in this same step. A touch that lasts keeps
    // renewing the pause, so the 12 steps count from its end.
    if (touched) {
        if (hand) hand->MoveTo(TutorialHand::away);
        solutionDragTutPause = restAfterTouch;
        solutionDragTutIndex = solutionDragIndex;
    }
}

void HandGuidance::TapWhereToStart(TutorialHand* hand, const std::vector<DragPos>& dragList, int solutionDragIndex) {
    solutionDragTutIndex = solutionDragIndex;
    solutionDragTutPause = restAfterTouch;
    if (!hand) return;
    hand->MoveTo(glm::vec3(dragList[static_cast<std::size_t>(solutionDragIndex)].ToVector2(), 0.0f));
    hand->Play(TutorialHand::HandState);
    // Counts 0 to 9 show the hand raised, 10 to 19 pressed, 20 to 29 raised again. Step sets the
    // count back to 0 once the finger lifts or returns to the path.
    hand->SetPressed((offPathSteps_++ / offPathTapSteps) % 2 == 1);
}

void HandGuidance::ShowNextPoint(TutorialHand* hand, const std::vector<DragPos>& dragList) {
    TutorialManager* tutorial = TutorialManager::instance;
    if (tutorial && !tutorial->isTutorialComplete) {
        if (disableFtueLevel1Dialog) tutorial->ForceUpdateFtueLevelTo(FtueStepsEnum::Step2);
        // The dialog opens only when step 0 is complete, step 1 is current and no other dialog is
        // up.
        if (!tutorial->isTutorialDisplaying && tutorial->IsFtueLevelComplete(FtueStepsEnum::Step0) &&
            tutorial->currentFtueLevel == FtueStepsEnum::Step1) {
            if (GJAnalyticsManager::instance) GJAnalyticsManager::instance->OnTutorialStart();
            tutorial->ShowTutorial(tutorial->GetLocalizedTexts("Step1"));
            return;
        }
    }
    // Without a tutorial (bare runs) nothing holds the hand back.
    if (tutorial && !tutorial->IsFtueLevelComplete(FtueStepsEnum::Step1)) return;
    if (!hand) return;
    hand->MoveTo(glm::vec3(dragList[static_cast<std::size_t>(solutionDragTutIndex)].ToVector2(), 0.0f));
    hand->Play(TutorialHand::HandState);
    solutionDragTutPause = stepsPerPoint;
}
