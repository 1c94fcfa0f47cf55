#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/physics/Rigidbody2D.h"
#include "miners/BuiltLevelFixture.h"

// A miner pushes a 5 x 5 box that the level stands on a sand floor, across
// several sand cells and over seams with rock. Pushed all the way, the box
// stops at the far wall by the exit and the miner gets out; a box that
// sticks leaves the miner walking to and fro behind it.
namespace {

using minertest::BuiltLevel;
using minertest::LevelText;

constexpr int kWoodBox = 1;
constexpr int kMetalBox = 16;
constexpr float kFloorY = 50.0f;

// Rows top first; row 8 is the floor (y 45 to 50) under a cave 10 high.
LevelText Cave(const std::string& floor) {
    LevelText t;
    t.rows.assign(6, "222222222222");
    t.rows.insert(t.rows.end(), 2, "220000000022");
    t.rows.push_back(floor);
    t.rows.insert(t.rows.end(), 9, "222222222222");
    return t;
}

struct Push {
    const char* name;
    std::string floor;
    float boxX;
    int dir; // the miner starts at the other end and walks this way
};

const std::vector<Push>& Pushes() {
    static const std::vector<Push> pushes{
        {"AcrossSandCellsOntoRock", "221111112222", 12.5f, 1},
        {"OverARockStripOntoSandAgain", "221112211222", 7.5f, 1},
        {"LeftwardsAcrossSandCellsOntoRock", "222211111122", 27.5f, -1},
    };
    return pushes;
}

struct Case {
    Push push;
    int kind;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.push.name << (c.kind == kWoodBox ? " wood" : " metal"); }

std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    return std::string(info.param.kind == kWoodBox ? "Wood" : "Metal") + info.param.push.name;
}

std::vector<Case> Cases() {
    std::vector<Case> cases;
    for (int kind : {kWoodBox, kMetalBox})
        for (const Push& p : Pushes()) cases.push_back({p, kind});
    return cases;
}

class BoxOnSandFloor : public ::testing::TestWithParam<Case> {};

TEST_P(BoxOnSandFloor, IsPushedAllTheWayAndTheMinerGetsOut) {
    const Case& c = GetParam();
    const float start = c.push.dir > 0 ? 2.5f : 37.5f;
    LevelText text = Cave(c.push.floor);
    text.Miner(start, kFloorY, c.push.dir).Exit(40.0f - start, kFloorY).Prop(c.kind, c.push.boxX, kFloorY + 2.5f, 5.0f);
    BuiltLevel level(text);
    ObstacleScript* box = level.Prop<ObstacleScript>(0);
    ASSERT_NE(box, nullptr);

    const int steps = level.Until([&] { return level.Won() || level.Lost(); }, 4000);
    EXPECT_TRUE(level.Won()) << "after " << steps << " steps the miner is " << minertest::Where(level.Miner(0))
                             << ", the box at x " << box->rigidBody->position().x;
}

INSTANTIATE_TEST_SUITE_P(Boxes, BoxOnSandFloor, ::testing::ValuesIn(Cases()), CaseName);

// The room the level cuts around a box leaves the sand under its base alone:
// it stands as high on sand as on rock instead of sinking into a pit.
class BoxStandingOnSand : public ::testing::TestWithParam<int> {
protected:
    float RestingY(const std::string& floor) {
        LevelText text = Cave(floor);
        text.Miner(37.5f, kFloorY, 1).Prop(GetParam(), 12.5f, kFloorY + 2.5f, 5.0f);
        BuiltLevel level(text);
        level.Frames(50);
        return level.Prop<ObstacleScript>(0)->rigidBody->position().y;
    }
};

TEST_P(BoxStandingOnSand, RestsAsHighAsOnRock) {
    EXPECT_NEAR(RestingY("221111111122"), RestingY("222222222222"), 0.005f);
}

INSTANTIATE_TEST_SUITE_P(Boxes, BoxStandingOnSand, ::testing::Values(kWoodBox, kMetalBox),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param == kWoodBox ? "Wood" : "Metal");
                         });

} // namespace
