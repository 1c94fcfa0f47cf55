#pragma once
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "screens/FtueStepsEnum.h"

class PlayerData;
class TutorialDialogView;

// Where the player stands in the tutorial, and the one tutorial dialog on
// screen at a time: its lines are shown one per tap, and closing the last
// one moves the tutorial on by a step.
class TutorialManager : public engine::Component {
public:
    using Callback = std::function<void()>;

    static inline TutorialManager* instance = nullptr;

    explicit TutorialManager(PlayerData* player = nullptr) : playerData_(player) {}

    bool isTutorialComplete = false;
    // A tutorial dialog is on screen: touches do not dig.
    bool isTutorialDisplaying = false;
    bool isFtueSynced = false;
    // Whether closing a dialog advances the step.
    bool canUpdateFtueLevel = true;
    FtueStepsEnum currentFtueLevel = FtueStepsEnum::NONE;
    // The panel that shows the lines; without one (bare headless runs) a
    // dialog stays "displayed" until dialogCloseCallback is called.
    TutorialDialogView* tutorialDialogView = nullptr;

    static bool IsDisplaying() { return instance && instance->isTutorialDisplaying; }

    bool IsFtueLevelComplete(FtueStepsEnum step) const;
    void ForceUpdateFtueLevelTo(FtueStepsEnum step);
    void SkipTutorial();
    // The localised lines registered under `key` ("Step1", ...); none for an unknown key.
    std::vector<std::string> GetLocalizedTexts(const std::string& key) const;
    // Shows the lines one after another; ignored once the tutorial is done
    // or while a dialog shows.
    void ShowTutorial(const std::vector<std::string>& texts, Callback callback = {});
    // A tap on the dialog: the next line, or the end of this tutorial.
    void dialogCloseCallback();
    // The line on screen; empty when none.
    const std::string& DisplayedText() const { return displayed_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct Line {
        std::string key;
        std::string english; // empty: the key's own text when missing
    };

    void OpenDialog();
    void StoreStep(int step);

    PlayerData* playerData_;
    std::map<std::string, std::vector<Line>, std::less<>> textDialogDict;
    std::deque<std::string> dialogTextQueue;
    Callback tutorialCallback;
    std::string displayed_;
};
