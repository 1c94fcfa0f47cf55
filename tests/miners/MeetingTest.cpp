#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/miners/BuiltLevelFixture.h"

using namespace minertest;

namespace {

// A two-cell-high corridor (floor y = 30) on sand, walled by rock at x = 0
// and x = 40; the exit is out of reach, so the miners walk to and fro.
LevelText SandCorridor() {
    const char* rock = "222222222222";
    const char* open = "220000000022";
    const char* sand = "221111111122";
    LevelText t;
    t.rows = {rock, rock, rock, rock, rock, rock, rock, rock, rock,
              rock, open, open, sand, sand, rock, rock, rock, rock};
    t.Exit(60.0f, 80.0f);
    return t;
}

struct MeetCase {
    const char* name;
    float leftX, rightX;
};

void PrintTo(const MeetCase& c, std::ostream* os) { *os << c.name; }

class MinersMeeting : public ::testing::TestWithParam<MeetCase> {};

// Walking head-on they pass each other and go on pacing the corridor from
// wall to wall; neither ends stuck turning on the spot.
TEST_P(MinersMeeting, TheyPassAndNeitherFreezes) {
    LevelText text = SandCorridor();
    text.Miner(GetParam().leftX, 30.0f, 1).Miner(GetParam().rightX, 30.0f, -1);
    BuiltLevel level(text);
    MinerScript& a = level.Miner(0);
    MinerScript& b = level.Miner(1);
    bool passed = false;
    level.Until(
        [&] {
            passed = passed || a.Position().x > b.Position().x + 1.0f;
            return false;
        },
        1500);
    EXPECT_TRUE(passed);
    // The next 30 s: both keep covering the corridor.
    float lo[2] = {99.0f, 99.0f}, hi[2] = {-99.0f, -99.0f};
    for (int i = 0; i < 1500; ++i) {
        level.Frames(1);
        for (int k = 0; k < 2; ++k) {
            lo[k] = std::min(lo[k], level.Miner(k).Position().x);
            hi[k] = std::max(hi[k], level.Miner(k).Position().x);
        }
    }
    for (int k = 0; k < 2; ++k) EXPECT_GT(hi[k] - lo[k], 20.0f) << "miner " << k << ": " << Where(level.Miner(k));
}

INSTANTIATE_TEST_SUITE_P(Starts, MinersMeeting,
                         ::testing::Values(MeetCase{"farApart", 4.0f, 36.0f}, MeetCase{"middle", 11.0f, 33.0f},
                                           MeetCase{"close", 17.0f, 24.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
