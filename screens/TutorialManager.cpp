#include "screens/TutorialManager.h"

#include "core/LocalizationManager.h"
#include "core/Logger.h"
#include "monetisation/GJAnalyticsManager.h"
#include "screens/TutorialDialogView.h"
#include "store/PlayerData.h"

void TutorialManager::Awake() {
    if (!instance) instance = this;
    const int stored = playerData_ ? playerData_->FtueLevel() : 0;
    currentFtueLevel = static_cast<FtueStepsEnum>(stored);
    isTutorialComplete = currentFtueLevel == FtueStepsEnum::Last;
    textDialogDict = {
        {"Step1", {{"Wow! It looks like im stuck!", ""}, {"Help me out ", ""}}},
        {"Step4", {{"YOUR WALLET SEEMS HEAVY!", ""}}},
        {"Step9", {{"THIS IS THE HAPPINESS METER", ""}}},
        {"SolutionFtueText", {{"SolutionFtueText", "Are You Stuck?\nTry Using A Solution To Clear The Level."}}},
        {"StarsFtueText1", {{"StarsFtueText1", "You Have Collected Enough Stars To Add Another Floor To Your Cave"}}},
        {"StarsFtueText2", {{"StarsFtueText2", "Complete Levels To Earn Stars And Add More Floors"}}},
    };
}

void TutorialManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

bool TutorialManager::IsFtueLevelComplete(FtueStepsEnum step) const {
    return isTutorialComplete || static_cast<int>(step) < static_cast<int>(currentFtueLevel);
}

void TutorialManager::StoreStep(int step) {
    currentFtueLevel = static_cast<FtueStepsEnum>(step);
    if (playerData_) playerData_->SetFtueLevel(step);
    if (currentFtueLevel == FtueStepsEnum::Last) isTutorialComplete = true;
}

void TutorialManager::ForceUpdateFtueLevelTo(FtueStepsEnum step) {
    if (isTutorialComplete) return;
    StoreStep(static_cast<int>(step));
}

void TutorialManager::SkipTutorial() {
    StoreStep(static_cast<int>(FtueStepsEnum::Last));
    isTutorialComplete = true;
}

std::vector<std::string> TutorialManager::GetLocalizedTexts(const std::string& key) const {
    std::vector<std::string> texts;
    auto it = textDialogDict.find(key);
    if (it == textDialogDict.end()) return texts;
    for (const Line& line : it->second)
        texts.push_back(line.english.empty() ? LocalizationManager::GetLocalizedValue(line.key)
                                             : LocalizationManager::GetLocalizedValue(line.key, line.english));
    return texts;
}

void TutorialManager::ShowTutorial(const std::vector<std::string>& texts, Callback callback) {
    if (isTutorialComplete || isTutorialDisplaying) return;
    tutorialCallback = std::move(callback);
    if (!texts.empty()) dialogTextQueue.assign(texts.begin(), texts.end());
    if (GJAnalyticsManager::instance)
        GJAnalyticsManager::instance->OnTutorialStepStarted(playerData_ ? playerData_->FtueLevel()
                                                                        : static_cast<int>(currentFtueLevel));
    if (!dialogTextQueue.empty()) OpenDialog();
}

void TutorialManager::OpenDialog() {
    displayed_ = dialogTextQueue.front();
    dialogTextQueue.pop_front();
    if (tutorialDialogView) {
        tutorialDialogView->SetupDialog(displayed_, [this] { dialogCloseCallback(); });
        tutorialDialogView->ShowTutorialDialog();
    }
    isTutorialDisplaying = true;
}

void TutorialManager::dialogCloseCallback() {
    if (!isTutorialDisplaying) return;
    if (!dialogTextQueue.empty()) {
        OpenDialog();
        return;
    }
    displayed_.clear();
    if (canUpdateFtueLevel && !isTutorialComplete && currentFtueLevel != FtueStepsEnum::Last) {
        const int step = static_cast<int>(currentFtueLevel);
        if (GJAnalyticsManager::instance) GJAnalyticsManager::instance->OnTutorialStepEnd(step);
        StoreStep(step + 1);
        Logger::Log("FTUE || Current FTUE Level : " + FtueStepName(step + 1));
    }
    isTutorialDisplaying = false;
    if (Callback done = std::move(tutorialCallback)) done();
}
