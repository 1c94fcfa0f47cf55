/*
 * Checks the hub's day-based and version-based reports by moving the fixture's clock or the stored
 * player data and then calling the check methods directly. CheckNewDay has to run first where a
 * test depends on the install day, as it is what stores it. The log is cleared between steps
 * because the helpers search all of it and would find an earlier step's event.
 */
#include <algorithm>

#include "tests/monetisation/AnalyticsFixture.h"

namespace {

using namespace std::chrono_literals;

// Gives the day from the first matching event, which carries it as text in its first parameter, or
// -1 if none was sent.
int AppLaunchedDay(const std::vector<nlohmann::json>& events) {
    for (const auto& e : events)
        if (e["name"] == "AppLaunchedDay") return std::stoi(e["parameters"][0]["value"].get<std::string>());
    return -1;
}

bool Has(const std::vector<std::string>& names, const char* name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

TEST_F(Analytics, InstallDaysAreCountedOncePerCalendarDay) {
    Activate();
    hub->CheckNewDay();
    EXPECT_TRUE(Has(EventNames(), "FirstTimeAppLaunched"));
    EXPECT_EQ(AppLaunchedDay(Events()), 0);
    EXPECT_EQ(prefs.GetInt("installDay"), GJAnalyticsManager::DayNumber(clock));

    cloud.log.Clear();
    hub->CheckNewDay();
    EXPECT_FALSE(Has(EventNames(), "FirstTimeAppLaunched"));
    EXPECT_EQ(AppLaunchedDay(Events()), -1);

    cloud.log.Clear();
    clock += 24h;
    hub->CheckNewDay();
    EXPECT_EQ(AppLaunchedDay(Events()), 1);
    EXPECT_TRUE(Has(EventNames(), "returned_d1"));
    EXPECT_EQ(player.DaysSinceInstall(), 1);
}

TEST_F(Analytics, ADeveloperDayOffsetRunsTheDailyStepsAgainAtOnce) {
    Activate();
    hub->CheckNewDay();
    // The clock has not moved, so without the offset the next check would send nothing. The offset
    // is used up by that check and reads 0 afterwards.
    player.SetDayThreshold(2);
    cloud.log.Clear();
    hub->CheckNewDay();
    EXPECT_EQ(AppLaunchedDay(Events()), 2);
    EXPECT_EQ(player.DayThreshold(), 0);
}

struct UpdateCase {
    const char* stored;
    const char* running;
    bool reported;
};

class AppUpdate : public Analytics, public testing::WithParamInterface<UpdateCase> {};

// Parts are compared as numbers: 10 is greater than 2, although "10" sorts before "2" as text. The
// stored version is replaced only when an update is reported.
TEST_P(AppUpdate, IsReportedWhenARunningPartIsGreater) {
    Activate();
    player.SetAppVersion(GetParam().stored);
    hub->appVersion = GetParam().running;
    hub->checkForAppUpdate();
    EXPECT_EQ(Has(EventNames(), "app_update"), GetParam().reported);
    EXPECT_EQ(player.AppVersion(), GetParam().reported ? GetParam().running : GetParam().stored);
}

// A downgrade whose later part is greater counts as an update, as the
// version walk has always done.
INSTANTIATE_TEST_SUITE_P(Versions, AppUpdate,
                         testing::Values(UpdateCase{"1.2", "1.10", true}, UpdateCase{"1.2.3", "1.2.3", false},
                                         UpdateCase{"2.0", "1.5", true}, UpdateCase{"1.2.3.4", "1.2", false}));

TEST_F(Analytics, HintAndSkipMilestonesAreSentOnceOnTheInstallDay) {
    Activate();
    hub->CheckNewDay();
    cloud.log.Clear();
    hub->CheckHintUsedEvent();
    hub->CheckHintUsedEvent();
    // The install day is over from here on, so the skip check has to stay silent even though no
    // skip milestone was sent before.
    clock += 24h;
    hub->CheckLevelSkippedEvent();
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"hint_used_d0_1"}));
}

} // namespace
