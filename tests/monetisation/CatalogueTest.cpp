/*
 * Checks which analytics events a hub call sends, in what order and with which parameters. A table
 * pairs a lambda that drives the hub with the events expected from it; the parameterised test
 * activates the family, runs the lambda and compares the log entry by entry. The tests after it
 * cover what one table row cannot show: counts that depend on the player's balance, a counter kept
 * in the preferences, and the hub's static helpers, which need no engine.
 */
#include <algorithm>
#include <functional>

#include "tests/monetisation/AnalyticsFixture.h"

namespace {

using Json = nlohmann::json;

// The name becomes part of the test's name, so it has to be unique in the table and made of
// letters, digits or underscores.
struct CatalogueCase {
    const char* name;
    std::function<void(GJAnalyticsManager&)> send;
    // Every analytics event the call sends, each as {name, [[param, value]...]}.
    Json expected;
};

// The parameters of an event as [[name, value], ...].
Json Pairs(const Json& event) {
    // Starting from an array rather than a null value lets an event without parameters compare
    // equal to the empty array in the Reached7 row.
    Json pairs = Json::array();
    for (const Json& p : event["parameters"]) pairs.push_back({p["name"], p["value"]});
    return pairs;
}

// Level 2 of stage 3, and level 12 counted over the whole game: the Win row expects them as
// level_id 2, stage_id 3 and level 12.
const LevelAnalyticsInfo kLevel{2, 3, 12};

std::vector<CatalogueCase> Cases() {
    return {
        {"LevelStart", [](GJAnalyticsManager& h) { h.OnLevelStarted(kLevel); },
         Json::array({Json::array({"level_start", Json::array({Json::array({"level", 12})})}),
                      Json::array({"level_started",
                                   Json::array({{"level_id", 1046}, {"stage_id", -1}, {"level_number", -1},
                                                {"stage_number", -1}, {"levels_played", 0}, {"attempt", -1},
                                                {"coin_total", 0}, {"coin_balance", 0}, {"solution_balance", 0},
                                                {"happiness_balance", 0}, {"required_happiness", 0}})})})},
        {"Win", [](GJAnalyticsManager& h) {
             h.OnLevelStarted(kLevel);
             // The 1.5 seconds come out as an elapsed_time of 1500, and the final 30 is the coin
             // count before the winnings.
             h.PrepareLevelCompleted(kLevel, 4, 1.5f, true, 1, 0, 30);
             // Has to come before LevelCompleted, which reports the sum: 30 + 5 = 35 coins, with 5
             // as coins_obtained and the flag as used_wheel 1.
             h.LevelCompletedWonCoins(5, true);
             h.LevelCompleted();
             // The expected list holds a single Level_end, so the first call uses up the prepared
             // result and this one sends nothing.
             h.LevelCompleted();
         },
         Json::array({Json::array({"level_start", Json::array({Json::array({"level", 12})})}),
                      Json::array({"level_started", nullptr}),
                      Json::array({"level_up", Json::array({Json::array({"level", 12})})}),
                      Json::array({"Level_end",
                                   Json::array({{"stage_3level_2", "4"}, {"level_id", 2}, {"stage_id", 3},
                                                {"elapsed_time", 1500.0}, {"result", "win"},
                                                {"used_fastforward", 1}, {"used_solution", 0}, {"coins", 35},
                                                {"coins_obtained", 5}, {"used_wheel", 1}})})})},
        {"RestartThenNothing", [](GJAnalyticsManager& h) {
             h.OnLevelStarted(kLevel);
             h.LevelRestart(kLevel, 3.0f, 0);
             // The restart has already closed the level, so neither this completion nor the second
             // restart adds an event until a level is started again.
             h.LevelCompleted();
             h.LevelRestart(kLevel, 3.0f, 0);
         },
         Json::array({Json::array({"level_start", nullptr}), Json::array({"level_started", nullptr}),
                      Json::array({"level_restart", Json::array({Json::array({"level_restart_", "12"})})})})},
        {"Hint", [](GJAnalyticsManager& h) { h.SpendEvent("Solutions", 1, 3, "Hint Button", "Level 7"); },
         Json::array({Json::array({"spend",
                                   Json::array({{"levels_played", 0}, {"max_stage", -1}, {"level_id", 1046},
                                                {"stage_id", -1}, {"level_number", -1}, {"stage_number", -1},
                                                {"coin_total", 0}, {"class", "Solutions"}, {"delta", 1},
                                                {"count", 2}, {"source", "Hint Button"},
                                                {"source_additional", "Level 7"}})})})},
        {"RewardStars", [](GJAnalyticsManager& h) { h.OnRewardClaimedEvent({RewardTypeEnum::Stars, 3}, "a", "b"); },
         Json::array({Json::array({"reward", nullptr})})},
        {"Stage3", [](GJAnalyticsManager& h) { h.StageComplete(3); },
         Json::array({Json::array({"stage_completed_03", Json::array({Json::array({"stage_completed_", "3"})})})})},
        {"Reached7", [](GJAnalyticsManager& h) { h.LevelReached(7, 2, 2); },
         Json::array({Json::array({"stage2_level2", Json::array()})})},
        {"Reached30", [](GJAnalyticsManager& h) { h.LevelReached(30, 5, 5); },
         Json::array({Json::array({"level_30_reached", Json::array({Json::array({"level_reached_", "30"})})}),
                      Json::array({"stage5_level5", Json::array()})})},
        {"DailyReward", [](GJAnalyticsManager& h) { h.ClaimDailyReward(0, {RewardTypeEnum::Coins, 50}); },
         Json::array({Json::array({"login_reward_claimed",
                                   Json::array({{"day_id", "day 1"}, {"coins", 50}, {"solutions", 0},
                                                {"id", "none"}})})})},
        {"AllLevels", [](GJAnalyticsManager& h) { h.AllLevelsCompleted(30, 600); },
         Json::array({Json::array({"AllLevelsCompleted", Json::array({Json::array({"minutes_spent", "18"})})}),
                      Json::array({"All_Levels_Completed", Json::array()})})},
        {"FtueOutOfRange", [](GJAnalyticsManager& h) { h.OnTutorialStepStarted(16); },
         Json::array({Json::array({"on_ftue_started", Json::array({Json::array({"current_step", ""})})})})},
        {"EmptyButton", [](GJAnalyticsManager& h) { h.FireButtonTappedEvent(""); }, Json::array()},
        {"AdStarted", [](GJAnalyticsManager& h) { h.MonetizeAdEvent("adStarted", "rewarded", "none", "shop"); },
         Json::array({Json::array({"mon_ad_started",
                                   Json::array({{"ad_type", "rewarded"}, {"level_id", 1046}, {"stage_id", 0},
                                                {"level_number", 0}, {"stage_number", 0}, {"coin_balance", 0},
                                                {"failed_reason", "none"}, {"source", "shop"}})})})},
        {"AdBadType", [](GJAnalyticsManager& h) { h.MonetizeAdEvent("adLoaded", "banner", "", ""); }, Json::array()},
        {"Fps", [](GJAnalyticsManager& h) { h.LogFPS(42.5f); },
         Json::array({Json::array({"framerate", Json::array({Json::array({"fps", "42"})})})})},
    };
}

class EventCatalogue : public Analytics, public testing::WithParamInterface<CatalogueCase> {};

TEST_P(EventCatalogue, SendsItsEventsWithTheirParametersInOrder) {
    Activate();
    GetParam().send(*hub);
    const std::vector<Json> events = Events();
    const Json& expected = GetParam().expected;
    // Stops the test on a length mismatch, because the loop indexes both lists with the same i and
    // reading a const JSON array past its end is undefined.
    ASSERT_EQ(events.size(), expected.size()) << Json(EventNames()).dump();
    for (std::size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i]["name"], expected[i][0]);
        // A null in the table means that only the name and position of the event are checked, for
        // rows whose parameters another row already covers or that do not matter here.
        if (!expected[i][1].is_null()) EXPECT_EQ(Pairs(events[i]), expected[i][1]) << expected[i][0];
    }
}

INSTANTIATE_TEST_SUITE_P(Methods, EventCatalogue, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<CatalogueCase>& info) { return info.param.name; });

// For coins the count is the balance with the reward added, 10 + 5 = 15. For the other two kinds
// the claimed amount is not passed on: 2 pieces of furniture give 0 and 3 stars give 1.
TEST_F(Analytics, RewardCountsFollowTheRewardKind) {
    Activate();
    player.SetCoins(10);
    hub->OnRewardClaimedEvent({RewardTypeEnum::Coins, 5}, "s", "t");
    hub->OnRewardClaimedEvent({RewardTypeEnum::Furniture, 2}, "s", "t");
    hub->OnRewardClaimedEvent({RewardTypeEnum::Stars, 3}, "s", "t");
    std::vector<int> counts;
    for (const Json& e : Events())
        for (const Json& p : e["parameters"])
            if (p["name"] == "count") counts.push_back(p["value"]);
    EXPECT_EQ(counts, (std::vector<int>{15, 0, 1}));
}

// The numbered event stops after the fifth video, while RV_Shown, the stored counter and the
// attribution event go on for each one.
TEST_F(Analytics, TheSixthRewardedVideoHasNoNumberedEvent) {
    Activate();
    for (int i = 0; i < 6; ++i) hub->DidShowRewardedVideo("hint");
    const std::vector<std::string> names = EventNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), "watched_rewarded_video_5"), 1);
    EXPECT_EQ(std::count(names.begin(), names.end(), "watched_rewarded_video_6"), 0);
    EXPECT_EQ(std::count(names.begin(), names.end(), "RV_Shown"), 6);
    EXPECT_EQ(prefs.GetInt("watched_rewarded_video_counter"), 6);
    const std::vector<std::string> attribution = AttributionEvents();
    EXPECT_EQ(std::count(attribution.begin(), attribution.end(), "watched_rewarded_video"), 6);
}

} // namespace

// A half lies equally far from two integers and goes to the even one: 2.5 to 2, but 3.5 to 4.
TEST(AnalyticsRounding, HalvesGoToTheEvenNeighbour) {
    EXPECT_EQ(GJAnalyticsManager::RoundHalfEven(2.5), 2);
    EXPECT_EQ(GJAnalyticsManager::RoundHalfEven(3.5), 4);
    EXPECT_EQ(GJAnalyticsManager::RoundHalfEven(-0.5), 0);
    EXPECT_EQ(GJAnalyticsManager::GetFtueLvlAsString(15), "Last");
    EXPECT_EQ(GJAnalyticsManager::GetFtueLvlAsString(-1), "");
}
