/*
 * Runs GJAdsManager against a simulated ad network and checks when ads may show, how failed loads
 * are retried and how often a caller is answered. The fixture gives the manager its preferences,
 * player data, remote values and a clock, and Frames advances that clock together with the engine.
 * An ad is requested, given a frame to load, shown, and then given a few frames to close. What the
 * network was asked for is read back from the call log. The last two tests check the schedule
 * parser and the consent countries without the fixture.
 */
#include <gtest/gtest.h>

#include <map>

#include "core/GameGlobals.h"
#include "engine/Engine.h"
#include "monetisation/GJAdsManager.h"
#include "monetisation/GJGDPRManager.h"
#include "monetisation/InterstitialRemoteDataParser.h"
#include "platform/Preferences.h"
#include "platform/services/simulated/SimulatedAdMediation.h"
#include "store/PlayerData.h"
#include "store/meta/IRemoteValues.h"

namespace {

// The per-unit errors set on the network and the lookups in the log both go by these ids, so they
// are taken from the same constants as the game's.
const std::string kInterstitial(GameGlobals::interstitialAdUnitId);
const std::string kRewarded(GameGlobals::rewardedAdUnitId);
const std::string kRewardedHQ(GameGlobals::highQualityrewardedAdUnitId);
const std::string kBanner(GameGlobals::bannerAdUnitId);
const std::string kBannerHQ(GameGlobals::highQualitybannerAdUnitId);

// Answers from a map that tests may change at any time, also after the manager has received the
// pointer. A key that is not in the map gives an empty string, which stands for a value not
// configured.
class FakeRemote : public IRemoteValues {
public:
    std::string GetValue(std::string_view key) const override {
        const auto found = values.find(std::string(key));
        return found == values.end() ? std::string() : found->second;
    }
    std::map<std::string, std::string> values;
};

// Declaration order matters: player is built from prefs and network from log. The engine comes
// after them, so it is destroyed before the objects the manager was given pointers to.
class Ads : public testing::Test {
protected:
    // With showSeconds at zero a shown ad closes within a few frames. Everything the manager
    // depends on is set before the first frame runs. Level 1046 is the one that has to be solved
    // before interstitials are allowed, and solvedLevel starts at 0, so each test begins with them
    // blocked.
    Ads() {
        network.Initialise("key", {});
        network.showSeconds = 0.0;
        ads = engine.scene().CreateObject("GJAdsManager")->AddComponent<GJAdsManager>();
        ads->mediation = &network;
        ads->preferences = &prefs;
        ads->playerData = &player;
        ads->remote = &remote;
        ads->unscaledTime = [this] { return now; };
        ads->isLevelSolved = [this](int id) { return id == solvedLevel; };
        remote.values["ad_first_account"] = "1046";
    }

    // Frames of a 60th; the clock the gates read moves with them.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            // The clock moves first, so code run within the frame reads that frame's time.
            now += 1.0 / 60.0;
            engine.Frame(1.0f / 60.0f);
        }
    }
    void LoadInterstitial() {
        ads->RequestInterstitial();
        Frames(1);
    }
    // The level is marked solved before the manager is told to check, so that a check through
    // isLevelSolved finds it done.
    void FirstAccountDone() {
        solvedLevel = 1046;
        ads->CheckAdFirstCount();
    }
    // Counts requests, not successes: a load that fails is in the log too, which the back-off test
    // relies on.
    int LoadsOf(const std::string& unit) const {
        int n = 0;
        for (const auto& c : log.Calls("ads", "Load")) n += c["unit"] == unit ? 1 : 0;
        return n;
    }

    double now = 0.0;
    int solvedLevel = 0;
    platform::Preferences prefs;
    PlayerData player{prefs};
    FakeRemote remote;
    platform::ServiceCallLog log;
    platform::SimulatedAdMediation network{log};
    engine::Engine engine;
    GJAdsManager* ads = nullptr;
};

// One row of settings and counters with the answer expected from each of the two rules. They get
// separate counters and separate answers because they disagree in places, as at count zero.
struct GateCase {
    const char* name;
    std::map<std::string, std::string> remote;
    int daysSinceInstall;
    bool firstDaily;
    double secondsSinceLastShow;
    int levelSwitches;      // countForAdCooldown
    int levelCompletions;   // levelAdCooldownCount
    bool levelStartRule;    // CanShowInterstitial
    bool levelCompleteRule; // canShowInterstitialForLevelCompleted
};

class InterstitialGates : public Ads, public testing::WithParamInterface<GateCase> {};

// The counters and the time of the last show are written after loading, directly into the manager,
// and no frame runs before the rules are asked. The start time may be negative: after one frame,
// 120 seconds ago is about -119.98.
TEST_P(InterstitialGates, FollowTheCountersTheScheduleAndTheFirstDailyRule) {
    const GateCase& c = GetParam();
    for (const auto& [key, value] : c.remote) remote.values[key] = value;
    player.SetDaysSinceInstall(c.daysSinceInstall);
    player.SetDisplayFirstDailyInterstitial(c.firstDaily);
    FirstAccountDone();
    LoadInterstitial();
    ads->startShowInterstitialTime = now - c.secondsSinceLastShow;
    ads->countForAdCooldown = c.levelSwitches;
    ads->levelAdCooldownCount = c.levelCompletions;
    EXPECT_EQ(ads->CanShowInterstitial(), c.levelStartRule);
    EXPECT_EQ(ads->canShowInterstitialForLevelCompleted(), c.levelCompleteRule);
}

// The values are text because remote values are delivered as strings.
std::map<std::string, std::string> Counters(const char* between, const char* complete) {
    return {{"ad_between", between}, {"level_complete_ad_cooldown", complete}};
}

// With a setting of 3, counts 3 and 6 pass and 2 and 4 do not; count 0 passes for a completed
// level only. With 0, just count 0 passes. A schedule picks the seconds by days since install: day
// 2 still falls under "0_120" and needs 120, day 3 needs 90, and day 8 needs 60, so 59 is refused.
// In FirstDailyWaits the count of 1 would satisfy ad_between 1, but 200 of the 300 seconds are not
// enough.
INSTANTIATE_TEST_SUITE_P(
    Rules, InterstitialGates,
    testing::Values(
        GateCase{"Count0", Counters("3", "3"), 0, false, 0, 0, 0, false, true},
        GateCase{"Count2", Counters("3", "3"), 0, false, 0, 2, 2, false, false},
        GateCase{"Count3", Counters("3", "3"), 0, false, 0, 3, 3, true, true},
        GateCase{"Count4", Counters("3", "3"), 0, false, 0, 4, 4, false, false},
        GateCase{"Count6", Counters("3", "3"), 0, false, 0, 6, 6, true, true},
        GateCase{"ZeroOnlyFirst", Counters("0", "0"), 0, false, 0, 0, 0, true, true},
        GateCase{"ZeroThenNever", Counters("0", "0"), 0, false, 0, 1, 1, false, false},
        GateCase{"ScheduleDay2Early", {{"ad_between_seconds", "0_120,3_90,7_60"}}, 2, false, 100, 1, 1, false, false},
        GateCase{"ScheduleDay2", {{"ad_between_seconds", "0_120,3_90,7_60"}}, 2, false, 120, 1, 1, true, true},
        GateCase{"ScheduleDay3", {{"ad_between_seconds", "0_120,3_90,7_60"}}, 3, false, 90, 1, 1, true, true},
        GateCase{"ScheduleDay8", {{"ad_between_seconds", "0_120,3_90,7_60"}}, 8, false, 59, 0, 0, false, false},
        GateCase{"FirstDailyWaits",
                 {{"first_daily_interstitial", "300"}, {"ad_between", "1"}},
                 0,
                 true,
                 200,
                 1,
                 1,
                 false,
                 false},
        GateCase{"FirstDailyElapsed", {{"first_daily_interstitial", "300"}}, 0, true, 300, 5, 5, true, true}),
    [](const testing::TestParamInfo<GateCase>& info) { return info.param.name; });

// A setting of 0 passes at count zero, so the count rule is out of the way and each refusal comes
// from a condition in the test's name.
TEST_F(Ads, NoInterstitialBeforeTheFirstAccountLevelForNoAdsOrWhenNoneIsLoaded) {
    remote.values["ad_between"] = "0";
    EXPECT_FALSE(ads->CanShowInterstitial()); // nothing loaded, first level not solved
    LoadInterstitial();
    EXPECT_FALSE(ads->CanShowInterstitial()); // first level not solved
    FirstAccountDone();
    EXPECT_TRUE(ads->CanShowInterstitial());
    player.set_no_ads(true);
    EXPECT_FALSE(ads->CanShowInterstitial());
}

// Yes and no answers are counted rather than stored, so a second call of the callback would show
// up even if it gave the same answer.
TEST_F(Ads, ARewardedVideoClosedAfterItsRewardAnswersOnceWithTrue) {
    ads->RequestRV();
    Frames(1);
    int yes = 0, no = 0;
    ads->ShowRewardedVideo([&](bool rewarded) { ++(rewarded ? yes : no); }, "test", "PLACEMENT");
    Frames(3);
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(no, 0);
    EXPECT_FALSE(ads->IsRVAdsVisible);
    // The next load failure must not answer the old request again.
    network.units[kRewarded].loadError = "NoFill";
    network.units[kRewardedHQ].loadError = "NoFill";
    Frames(3);
    EXPECT_EQ(yes, 1);
}

// The error is set on the high-quality unit because that one is tried first. The flag rewarded
// starts as true, so only a real answer of false can pass.
TEST_F(Ads, ARewardedVideoThatCannotShowAnswersFalse) {
    network.units[kRewardedHQ].displayError = "AdNotReady";
    ads->RequestRV();
    Frames(1);
    bool answered = false, rewarded = true;
    ads->ShowRewardedVideo([&](bool r) { answered = true, rewarded = r; }, "test", "PLACEMENT");
    Frames(2);
    EXPECT_TRUE(answered);
    EXPECT_FALSE(rewarded);
    EXPECT_FALSE(ads->IsRVAdsVisible);
}

// One RequestRV loads both units, and the first show uses up the high-quality one. Only the
// standard unit withholds its reward, so the second answer is false only if the reward of the
// first video is not carried over. The optional tells no answer apart from false.
TEST_F(Ads, ARewardedVideoClosedWithoutItsRewardAnswersFalseEvenWhenTheLastOneWasRewarded) {
    ads->RequestRV();
    Frames(1);
    ads->ShowRewardedVideo([](bool) {}, "test", "PLACEMENT"); // the high-quality unit, rewarded
    Frames(3);
    network.units[kRewarded].grantsReward = false;
    std::optional<bool> second;
    ads->ShowRewardedVideo([&](bool r) { second = r; }, "test", "PLACEMENT"); // the standard unit, still loaded
    Frames(3);
    ASSERT_TRUE(second);
    EXPECT_FALSE(*second);
}

// No RequestRV is made, so nothing is loaded. Unlike a video that fails on display, this case
// leaves the callback uncalled, so a caller cannot count on an answer. The watched count goes up
// with the request, not with a video shown.
TEST_F(Ads, WithNeitherUnitReadyARewardedRequestShowsNothingButCounts) {
    bool answered = false;
    ads->ShowRewardedVideo([&](bool) { answered = true; }, "test", "PLACEMENT");
    Frames(2);
    EXPECT_FALSE(answered);
    EXPECT_EQ(ads->GetRewardedVideoWatchedCount(), 1);
    EXPECT_TRUE(log.Calls("ads", "Show").empty());
}

// Both units are loaded at this point, so the order of preference decides. The log is read without
// running a frame because Show reaches the network within the call.
TEST_F(Ads, TheHighQualityRewardedUnitShowsFirst) {
    ads->RequestRV();
    Frames(1);
    ads->ShowRewardedVideo([](bool) {}, "test", "PLACEMENT");
    const auto shows = log.Calls("ads", "Show");
    ASSERT_EQ(shows.size(), 1u);
    EXPECT_EQ(shows[0]["unit"], kRewardedHQ);
}

// The wait doubles with each failure from 2 seconds and stays at 64 from the sixth on.
TEST_F(Ads, InterstitialLoadFailuresBackOffToSixtyFourSeconds) {
    network.units[kInterstitial].loadError = "NoFill";
    Frames(1);
    ads->CancelInvoke("FirstRequestAds"); // the start-up's own request would come between
    const double start = now;
    ads->RequestInterstitial();
    std::vector<double> at;
    // Starts at 1 for the request just made, so only retries are recorded.
    int seen = 1;
    // The seven expected waits add up to 190 seconds; 200 seconds of frames leave room for them
    // and end the loop if retries stop coming.
    for (int i = 0; i < 60 * 200 && at.size() < 7; ++i) {
        Frames(1);
        if (LoadsOf(kInterstitial) > seen) {
            seen = LoadsOf(kInterstitial);
            at.push_back(now);
        }
    }
    ASSERT_EQ(at.size(), 7u);
    const double waits[] = {2, 4, 8, 16, 32, 64, 64};
    double last = start;
    for (std::size_t i = 0; i < at.size(); ++i) {
        EXPECT_NEAR(at[i] - last, waits[i], 0.1) << i;
        last = at[i];
    }
}

// The visible flag is set within the call, before any frame runs, and cleared once the ad has
// closed. The five further seconds with failing loads check that the finished callback is not run
// again.
TEST_F(Ads, AnInterstitialCompletionRunsOnceAndTheFlagsClear) {
    FirstAccountDone();
    LoadInterstitial();
    int completions = 0;
    ads->ShowInterstitial(
        "PLACEMENT", [&] { ++completions; }, false, "test");
    EXPECT_TRUE(ads->IsInterstitialVisible);
    Frames(3);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(ads->IsInterstitialVisible);
    network.units[kInterstitial].loadError = "NoFill";
    Frames(60 * 5);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(ads->GetInterstitialWatchedCount(), 1);
}

// RequestBanner respects no_ads, while RequestBannerTest creates a banner regardless, which lets
// the unit switching be tested with the setting on.
TEST_F(Ads, BannersKeepToNoAdsAndSwitchUnitsOnFailure) {
    prefs.SetInt("no_ads", 1);
    ads->RequestBanner();
    EXPECT_TRUE(log.Calls("ads", "CreateBanner").empty());
    ads->RequestBannerTest();
    ASSERT_EQ(log.Calls("ads", "CreateBanner").size(), 1u);
    EXPECT_EQ(log.Calls("ads", "CreateBanner")[0]["unit"], kBannerHQ);

    int requests = 0;
    // The manager asks for its next banner through this hook. Only the high-quality unit fails, so
    // the standard one loads and the chain ends after one request.
    ads->showBannerAd = [&] {
        ++requests;
        ads->RequestBannerTest();
    };
    ads->HideBanner();
    network.units[kBannerHQ].loadError = "NoFill";
    ads->RequestBannerTest();
    Frames(1);
    EXPECT_EQ(requests, 1); // the standard unit at once
    EXPECT_EQ(ads->currentBannerId, kBanner);
    EXPECT_TRUE(ads->checkHighQualityBanner);
}

// The completion also runs when the ad fails to display, so a caller waiting for it can go on.
TEST_F(Ads, AnInterstitialThatCannotShowAnswersOnceAndIsNoLongerOnScreen) {
    FirstAccountDone();
    network.units[kInterstitial].displayError = "AdNotReady";
    LoadInterstitial();
    int completions = 0;
    ads->ShowInterstitial(
        "PLACEMENT", [&] { ++completions; }, false, "test");
    Frames(2);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(ads->IsInterstitialVisible);
    network.units[kInterstitial].loadError = "NoFill"; // later failures find no callback to run again
    Frames(60 * 5);
    EXPECT_EQ(completions, 1);
}

// Both units fail and the hook requests again each time, so only the manager's own waiting limits
// the requests.
TEST_F(Ads, ABannerThatKeepsFailingIsAskedForLessAndLessOften) {
    network.units[kBanner].loadError = "NoFill";
    network.units[kBannerHQ].loadError = "NoFill";
    ads->showBannerAd = [this] { ads->RequestBannerTest(); };
    ads->RequestBannerTest();
    std::vector<double> at;
    std::size_t seen = 0;
    for (int i = 0; i < 60 * 60; ++i) {
        Frames(1);
        // Takes in all requests of a frame, so two made in the same frame get the same time. The
        // one made before the loop is stamped with the first frame.
        for (; seen < log.Calls("ads", "CreateBanner").size(); ++seen) at.push_back(now);
    }
    // The other unit at once, then waits: a minute of failures is a handful of requests, not one a frame.
    // The other unit at once, then never two requests within two seconds.
    ASSERT_GE(at.size(), 3u);
    EXPECT_LE(at.size(), 15u);
    EXPECT_NEAR(at[1] - at[0], 0.0, 0.05);
    for (std::size_t i = 2; i < at.size(); ++i) EXPECT_GE(at[i] - at[i - 1], 1.9) << i;
}

// The pair that applies is the one with the latest day not after the asked one: day 2 takes
// "0_120", and day 7 already takes "7_60". Text without pairs gives 0 seconds.
TEST(InterstitialSchedule, PiecesAndDays) {
    EXPECT_EQ(InterstitialRemoteDataParser("0_120,3_90,7_60").GetAdBetweenSeconds(2), 120);
    EXPECT_EQ(InterstitialRemoteDataParser("0_120,3_90,7_60").GetAdBetweenSeconds(7), 60);
    EXPECT_EQ(InterstitialRemoteDataParser("0_60,1_120,3_90,7_60").GetAdBetweenSeconds(1), 120);
    // Written in descending order, the day-0 pair is met first and decides alone.
    EXPECT_EQ(InterstitialRemoteDataParser("7_60,3_90,0_120").GetAdBetweenSeconds(8), 120);
    EXPECT_EQ(InterstitialRemoteDataParser("").GetAdBetweenSeconds(5), 0);
    // Malformed pieces are kept as entries with zero values, so the list has as many entries as
    // the text has pieces and "4_40" stays third.
    const auto entries = InterstitialRemoteDataParser("1_2_3,x_5,4_40").GetParsedData();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].Day(), 0);
    EXPECT_EQ(entries[1].AdBetweenSeconds(), 0);
    EXPECT_EQ(entries[2].AdBetweenSeconds(), 40);
}

// Codes must be in upper case: "DE" is accepted and "de" is not. "CH" shows that lying in Europe
// is not enough, and an empty code counts as outside.
TEST(ConsentRegion, EuropeanUnionAndBritain) {
    for (const char* code : {"DE", "GB", "FR"}) EXPECT_TRUE(GJGDPRManager::IsConsentRegion(code)) << code;
    for (const char* code : {"US", "CH", "de", ""}) EXPECT_FALSE(GJGDPRManager::IsConsentRegion(code)) << code;
}

} // namespace
