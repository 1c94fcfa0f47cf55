/*
 * Implements the service calls by appending a line of text to calls, with any arguments after a
 * space. Tests then compare whole lines through Called and CountOf, so the exact wording here is
 * part of what they rely on. The const getters answer from the public fields and leave no line.
 * Add and Reset also change counts, which GetCount reads back.
 */
#include "store/meta/RecordingServices.h"

#include <algorithm>

using std::to_string;

// The pointers refer to this object, so it must outlive the returned struct; a copy of the
// recorder would not receive the calls. The inventory has no slot of its own and is reached
// through dollHouse->inventory().
StoreServices RecordingServices::All() {
    StoreServices s;
    s.caves = this;
    s.dollHouse = this;
    s.oldCosts = this;
    s.caveUnlockData = this;
    s.caveManager = this;
    s.tutorial = this;
    s.happinessMeter = this;
    s.screens = this;
    s.game = this;
    s.crash = this;
    s.analytics = this;
    s.remote = this;
    return s;
}

bool RecordingServices::Called(const std::string& line) const { return CountOf(line) > 0; }

// Matches the full line: "InstallCave 2" does not count "InstallCave 20".
int RecordingServices::CountOf(const std::string& line) const {
    return static_cast<int>(std::count(calls.begin(), calls.end(), line));
}

void RecordingServices::RemoveCaves() { Record("RemoveCaves"); }
void RecordingServices::InstallCave(int caveIndex) { Record("InstallCave " + to_string(caveIndex)); }

// Leaves counts alone; this is the view's layout call, not an inventory change.
void RecordingServices::Remove(int furnitureType) { Record("Remove " + to_string(furnitureType)); }
void RecordingServices::Setup() { Record("Setup"); }
void RecordingServices::UpdateCaveUnlockButtonPosition() { Record("UpdateCaveUnlockButtonPosition"); }

void RecordingServices::LoadInventory() { Record("LoadInventory"); }

int RecordingServices::GetCount(int furnitureType) const {
    // Kinds outside 0 to 35 read as 0 instead of indexing past the array.
    if (furnitureType < 0 || furnitureType >= kFurnitureKinds) return 0;
    return counts[static_cast<size_t>(furnitureType)];
}

void RecordingServices::Add(int furnitureType) {
    // Recorded before the range check, so Add(40) shows up in calls but changes no count.
    Record("Add " + to_string(furnitureType));
    if (furnitureType >= 0 && furnitureType < kFurnitureKinds) ++counts[static_cast<size_t>(furnitureType)];
}

void RecordingServices::Reset() {
    // Logged as "ResetInventory", not under the method's own name.
    Record("ResetInventory");
    counts.fill(0);
}

int RecordingServices::GetPrice(int furnitureType, int count) const {
    // The ladder's price depends on count: 2 gives 2000 + 500 * 2 = 3000. Other kinds cost
    // oldPricePerItem whatever the count.
    return furnitureType == kLadder ? 2000 + 500 * count : oldPricePerItem;
}

void RecordingServices::LoadFurnitureData() { Record("LoadFurnitureData"); }
void RecordingServices::SyncFtue() { Record("SyncFtue"); }
void RecordingServices::SkipTutorial() { Record("SkipTutorial"); }
void RecordingServices::ReInitialize() { Record("ReInitialize"); }

void RecordingServices::UpdateSolutionsWallet(int solutions, bool unlocked) {
    Record("UpdateSolutionsWallet " + to_string(solutions) + (unlocked ? " true" : " false"));
}
void RecordingServices::ShowGameplayUpdatePopup() { Record("ShowGameplayUpdatePopup"); }
void RecordingServices::UpdateButtonsLockStatus() { Record("UpdateButtonsLockStatus"); }
void RecordingServices::ResumePhysics() { Record("ResumePhysics"); }
void RecordingServices::HideBannerAd() { Record("HideBannerAd"); }

// The crash setters drop "Set" from their lines: SetCoins(5) is logged as "Coins 5".
void RecordingServices::SetCoins(int coins) { Record("Coins " + to_string(coins)); }
void RecordingServices::SetTotalCoins(int coins) { Record("TotalCoins " + to_string(coins)); }
void RecordingServices::SetStars(int stars) { Record("Stars " + to_string(stars)); }
void RecordingServices::CaveUnlocked(int caves) { Record("CaveUnlocked " + to_string(caves)); }
void RecordingServices::SetNoAds(bool noAds) { Record(noAds ? "NoAds true" : "NoAds false"); }
void RecordingServices::SetTutorialLevel(int level) { Record("TutorialLevel " + to_string(level)); }
void RecordingServices::SetTaskSystemUnlocked(bool unlocked) {
    Record(unlocked ? "TasksUnlocked true" : "TasksUnlocked false");
}
void RecordingServices::SetActiveTasks(std::string_view tasks) { Record("ActiveTasks " + std::string(tasks)); }
void RecordingServices::SetAppVersion(std::string_view version) { Record("AppVersion " + std::string(version)); }
void RecordingServices::LevelReached(int score) { Record("LevelReached " + to_string(score)); }
// Logged as "LevelCompleted", without the "Last" of the method name.
void RecordingServices::LastLevelCompleted(int levelId) { Record("LevelCompleted " + to_string(levelId)); }

void RecordingServices::LevelChanged(int levelId) { Record("LevelChanged " + to_string(levelId)); }
void RecordingServices::SaveFirstStageID(std::string_view config) { Record("SaveFirstStageID " + std::string(config)); }

std::string RecordingServices::GetValue(std::string_view key) const {
    // The map's transparent comparator lets find take the view without building a string. An
    // unknown key and a key set to empty text give the same answer.
    auto it = remoteValues.find(key);
    return it == remoteValues.end() ? std::string() : it->second;
}
