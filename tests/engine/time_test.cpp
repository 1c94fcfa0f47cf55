/*
 * Checks how frame time is turned into fixed physics steps and how the clocks react to scaling and
 * bad settings. A table of cases drives one parameterised test, which sets the clock, runs the
 * frames and compares step counts. The other tests look at the delta seen inside FixedUpdate, at
 * refused settings and at which engine is current when several exist.
 */
#include <gtest/gtest.h>

#include "EngineCoreFixture.h"
#include "support/TestSupport.h"

using enginetest::EngineTest;
using namespace engine;

namespace {

// One row of the table below. totalSteps covers the whole run, while stepsEveryFrame must hold for
// each single frame.
struct StepCase {
    const char* name;
    float timeScale;
    float fixedDelta;
    float frameDelta;
    int frames;
    std::int64_t totalSteps;
    int stepsEveryFrame; // -1 when frames differ
};

class TimeStepTest : public EngineTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(TimeStepTest, PhysicsStepsPerFrame) {
    const StepCase& c = GetParam();
    Time::setTimeScale(c.timeScale);
    Time::setFixedDeltaTime(c.fixedDelta);
    for (int i = 0; i < c.frames; ++i) {
        const std::int64_t before = Time::fixedStepCount();
        engine.Frame(c.frameDelta);
        if (c.stepsEveryFrame >= 0) {
            // An ASSERT, so a wrong step count stops at the first bad frame instead of failing
            // again for each later one.
            ASSERT_EQ(Time::fixedStepCount() - before, c.stepsEveryFrame) << "frame " << i;
        }
    }
    EXPECT_EQ(Time::fixedStepCount(), c.totalSteps);
    EXPECT_EQ(Time::frameCount(), c.frames);
}

// Steps per frame are frameDelta x timeScale / fixedDelta: fastForward gives 0.02 x 3 / 0.02 = 3,
// so 1500 over 500 frames. At sixtyHz, 600 frames make 10 s and thus 500 steps, so some frames
// have none. A full second would need 50 steps, but the clamp allows 16.
INSTANTIATE_TEST_SUITE_P(Cases, TimeStepTest,
                         ::testing::Values(StepCase{"normal", 1.0f, 0.02f, 0.02f, 500, 500, 1},
                                           StepCase{"fastForward", 3.0f, 0.02f, 0.02f, 500, 1500, 3},
                                           StepCase{"halfStepFastForward", 3.0f, 0.01f, 0.02f, 100, 600, 6},
                                           StepCase{"halfStep", 1.0f, 0.01f, 0.02f, 100, 200, 2},
                                           StepCase{"sixtyHz", 1.0f, 0.02f, 1.0f / 60.0f, 600, 500, -1},
                                           StepCase{"stopped", 0.0f, 0.02f, 0.02f, 10, 0, 0},
                                           StepCase{"slowFrameClamped", 1.0f, 0.02f, 1.0f, 1, 16, 16}),
                         [](const auto& info) { return std::string(info.param.name); });

// Inside FixedUpdate, deltaTime is the fixed 0.02 s; after the frame it is the scaled frame time,
// 0.06 s. That frame makes three steps, and the direct FixedStep call adds a fourth without a
// frame.
TEST_F(EngineTest, FixedUpdateSeesTheFixedDeltaAndCountersAdvance) {
    struct Probe : Component {
        std::vector<float> deltas;
        void FixedUpdate() override { deltas.push_back(Time::deltaTime()); }
    };
    auto* probe = scene.CreateObject("p")->AddComponent<Probe>();
    Time::setTimeScale(3.0f);
    engine.Frame(0.02f);
    EXPECT_EQ(probe->deltas, (std::vector<float>{0.02f, 0.02f, 0.02f}));
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.06f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.02f);
    EXPECT_NEAR(Time::fixedTime(), 0.06, 1e-6);
    engine.FixedStep(); // outside the frame loop
    EXPECT_EQ(probe->deltas.size(), 4u);
    EXPECT_EQ(Time::fixedStepCount(), 4);
}

// A refused setting leaves the earlier value in place, and a negative frame time doesn't move the
// clock.
TEST_F(EngineTest, InvalidTimeSettingsAreRefused) {
    testsupport::LogCapture logs;
    Time::setTimeScale(-1.0f);
    Time::setFixedDeltaTime(0.0f);
    engine.Frame(-5.0f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
    EXPECT_EQ(Time::time(), 0.0);
    EXPECT_EQ(logs.Count(""), 3);
}

// Uses no fixture, so these two are the only engines the test creates. Destroying the inner one
// must make the outer one current again.
TEST(EngineCurrentTest, TheMostRecentLiveEngineIsCurrent) {
    Engine outer;
    {
        Engine inner;
        EXPECT_EQ(&Engine::current(), &inner);
    }
    EXPECT_EQ(&Engine::current(), &outer);
}

} // namespace
