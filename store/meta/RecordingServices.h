/*
 * Declares one object that plays all the service interfaces at once, so calls to different
 * services land in a single ordered list. A test fills the public fields, hands the result of
 * All() to the code under test, then checks calls. Because the state is shared, an Add made
 * through the doll house's inventory is visible in counts directly.
 */
#pragma once
#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "store/meta/IAnalyticsHooks.h"
#include "store/meta/ICaveInstaller.h"
#include "store/meta/ICaveManager.h"
#include "store/meta/ICaveUnlockDataParser.h"
#include "store/meta/ICrashMetadata.h"
#include "store/meta/IDollHouseView.h"
#include "store/meta/IFurnitureOldCosts.h"
#include "store/meta/IGameHooks.h"
#include "store/meta/IHappinessMeterView.h"
#include "store/meta/IInventory.h"
#include "store/meta/IRemoteValues.h"
#include "store/meta/IScreenHooks.h"
#include "store/meta/ITutorialManager.h"
#include "store/meta/StoreServices.h"

// A stand-in for every neighbouring service: records each call as one line
// ("InstallCave 2") in call order and answers from values a test sets.
class RecordingServices : public ICaveInstaller,
                          public IDollHouseView,
                          public IInventory,
                          public IFurnitureOldCosts,
                          public ICaveUnlockDataParser,
                          public ICaveManager,
                          public ITutorialManager,
                          public IHappinessMeterView,
                          public IScreenHooks,
                          public IGameHooks,
                          public ICrashMetadata,
                          public IAnalyticsHooks,
                          public IRemoteValues {
public:
    // In call order across the services, so a test can check that one call came before another. It
    // grows until the test clears it.
    std::vector<std::string> calls;
    // Indexed by furniture kind and zero at the start. A test may preset it without leaving a line
    // in calls.
    std::array<int, IInventory::kFurnitureKinds> counts{};
    // std::less<> allows lookups by string_view.
    std::map<std::string, std::string, std::less<>> remoteValues;
    // Unset means the configuration holds no list, which differs from a list that is present but
    // empty.
    std::optional<std::vector<CaveUnlockData>> caveUnlockList;
    // Price of any kind but the ladder, which has its own formula in GetPrice.
    int oldPricePerItem = 100;

    // Every service pointed at this recorder.
    StoreServices All();
    bool Called(const std::string& line) const;
    // Number of identical lines; use it to show that a call happened exactly once.
    int CountOf(const std::string& line) const;

    void RemoveCaves() override;
    void InstallCave(int caveIndex) override;

    // Returns the recorder itself and leaves no line in calls.
    IInventory& inventory() override { return *this; }
    void Remove(int furnitureType) override;
    void Setup() override;
    void UpdateCaveUnlockButtonPosition() override;

    void LoadInventory() override;
    int GetCount(int furnitureType) const override;
    void Add(int furnitureType) override;
    void Reset() override;

    int GetPrice(int furnitureType, int count) const override;
    // Hands out a copy, so changes the caller makes do not reach caveUnlockList.
    std::optional<std::vector<CaveUnlockData>> GetParsedData() const override { return caveUnlockList; }
    void LoadFurnitureData() override;
    void SyncFtue() override;
    void SkipTutorial() override;
    void ReInitialize() override;

    void UpdateSolutionsWallet(int solutions, bool unlocked) override;
    void ShowGameplayUpdatePopup() override;
    void UpdateButtonsLockStatus() override;
    void ResumePhysics() override;
    void HideBannerAd() override;

    void SetCoins(int coins) override;
    void SetTotalCoins(int coins) override;
    void SetStars(int stars) override;
    void CaveUnlocked(int caves) override;
    void SetNoAds(bool noAds) override;
    void SetTutorialLevel(int level) override;
    void SetTaskSystemUnlocked(bool unlocked) override;
    void SetActiveTasks(std::string_view tasks) override;
    void SetAppVersion(std::string_view version) override;
    void LevelReached(int score) override;
    void LastLevelCompleted(int levelId) override;

    void LevelChanged(int levelId) override;
    void SaveFirstStageID(std::string_view config) override;
    std::string GetValue(std::string_view key) const override;

private:
    // Appends to calls, so a const method cannot use it; that is why the const getters go
    // unrecorded.
    void Record(std::string line) { calls.push_back(std::move(line)); }
};
