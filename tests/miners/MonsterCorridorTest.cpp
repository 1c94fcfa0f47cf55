#include <gtest/gtest.h>

#include <string>

#include "level/runtime/HeadlessLevelRun.h"
#include "tests/miners/BuiltLevelFixture.h"

using namespace minertest;

namespace {

const char* kRock = "222222222222";
const char* kOpen = "220000000022";
// Sand in x 25..35 under the corridor, four cells deep.
const char* kPit = "222222211222";

// A corridor (floor y = 30) with a miner walking right and a monster coming
// the other way over a sand-filled pit; the exit lies between them.
LevelText MonsterCorridor() {
    LevelText t;
    t.rows = {kRock, kRock, kRock, kRock, kRock, kRock, kRock, kRock, kRock,
              kRock, kOpen, kOpen, kPit,  kPit,  kPit,  kPit,  kRock, kRock};
    t.Miner(3.0f, 30.0f, 1).Miner(27.0f, 30.0f, -1, 1).Exit(21.0f, 30.0f);
    return t;
}

TEST(MonsterInCorridor, AMinerItMeetsIsPunchedAndDiesASecondLater) {
    LevelText text = MonsterCorridor();
    text.Exit(60.0f, 80.0f); // out of reach: the two only meet
    BuiltLevel level(text);
    MinerScript& miner = level.Miner(0);
    MinerScript& monster = level.Miner(1);
    ASSERT_TRUE(monster.isMonster);
    double punched = -1.0;
    const int steps = level.Until(
        [&] {
            if (punched < 0.0 && miner.IsInvoking(MinerScript::kPunchDeath)) punched = engine::Time::time();
            return !miner.IsAlive();
        },
        1500);
    ASSERT_GE(steps, 0) << "miner " << Where(miner) << ", monster " << Where(monster);
    ASSERT_GE(punched, 0.0);
    EXPECT_NEAR(engine::Time::time() - punched, 1.0, 0.05);
    EXPECT_LT(std::fabs(miner.Position().x - monster.Position().x), 3.0f);
    EXPECT_TRUE(monster.IsAlive());
    level.Frames(10);
    EXPECT_TRUE(level.Lost());
}

// A monster still turns at what is not a miner: another monster ahead.
TEST(MonsterInCorridor, TwoMonstersTurnAwayFromEachOther) {
    LevelText text = MonsterCorridor();
    text.miners = nlohmann::ordered_json::array();
    text.Miner(10.0f, 30.0f, 1, 1).Miner(20.0f, 30.0f, -1, 1).Exit(60.0f, 80.0f);
    BuiltLevel level(text);
    MinerScript& a = level.Miner(0);
    MinerScript& b = level.Miner(1);
    ASSERT_GE(level.Until([&] { return a.dirX < 0.0f && b.dirX > 0.0f; }, 300), 0) << Where(a) << " / " << Where(b);
    EXPECT_LT(a.Position().x, b.Position().x);
}

// Played as a player would: left alone the monster reaches the miner before
// the exit; dug into its pit it crashes and the miner walks out.
struct RunCase {
    const char* name;
    std::vector<std::string> digs;
    const char* result;
};

void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }

class MonsterLevel : public ::testing::TestWithParam<RunCase> {};

TEST_P(MonsterLevel, IsWonOnlyWhenTheMonsterIsKeptAway) {
    std::vector<DigStroke> strokes;
    for (const std::string& text : GetParam().digs) {
        DigStroke s;
        ASSERT_TRUE(HeadlessLevelRun::ParseStroke(text, s));
        strokes.push_back(s);
    }
    const LevelRunResult run = HeadlessLevelRun::Run(MonsterCorridor().Content(), strokes, 30.0);
    EXPECT_EQ(run.result, GetParam().result) << run.ToJson();
}

INSTANTIATE_TEST_SUITE_P(Runs, MonsterLevel,
                         ::testing::Values(RunCase{"leftAlone", {}, "lost"},
                                           RunCase{"dugIntoThePit", {"28,29 28,12"}, "won"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
