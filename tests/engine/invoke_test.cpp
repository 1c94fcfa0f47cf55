/*
 * Checks delayed and repeating calls by noting the frame number in which each one runs. At 0.02 s
 * a frame, a delay divided by 0.02 gives the frame expected on a fresh engine.
 */
#include <gmock/gmock.h>

#include "EngineCoreFixture.h"
#include "engine/InvokeScheduler.h"

using enginetest::EngineTest;
using enginetest::Host;
using namespace engine;
using ::testing::ElementsAre;

namespace {

class InvokeTest : public EngineTest {
public:
    GameObject* object = scene.CreateObject("o");
    Host* host = object->AddComponent<Host>();
    std::vector<std::int64_t> calls; // frame numbers
    std::function<void()> Mark() {
        return [this] { calls.push_back(Time::frameCount()); };
    }
};

TEST_F(InvokeTest, RunsOnceAfterItsDelay) {
    host->Invoke("go", 0.1f, Mark());
    EXPECT_TRUE(host->IsInvoking("go"));
    Frames(10);
    // 0.1 s is five frames of 0.02 s.
    EXPECT_THAT(calls, ElementsAre(5));
    EXPECT_FALSE(host->IsInvoking("go"));
}

TEST_F(InvokeTest, CancelledByNameNeverRuns) {
    host->Invoke("go", 0.1f, Mark());
    host->Invoke("other", 0.1f, Mark());
    Frames(2);
    host->CancelInvoke("go");
    EXPECT_FALSE(host->IsInvoking("go"));
    Frames(10);
    EXPECT_THAT(calls, ElementsAre(5)); // only "other"
}

TEST_F(InvokeTest, RepeatsUntilCancelled) {
    host->Invoke("tick", 0.04f, Mark(), 0.06f);
    Frames(9);
    host->CancelInvoke();
    Frames(10);
    // The first call comes after 0.04 s in frame 2, then one every 0.06 s, or three frames.
    // Cancelling after frame 9 prevents the one due in frame 11.
    EXPECT_THAT(calls, ElementsAre(2, 5, 8));
}

TEST_F(InvokeTest, FollowsScaledTimeAndPause) {
    Time::setTimeScale(2.0f);
    host->Invoke("go", 0.2f, Mark());
    Frames(2);
    host->SetTimersPaused(true);
    Frames(5);
    host->SetTimersPaused(false);
    Frames(5);
    // At double speed a frame counts 0.04 s, so 0.2 s takes five frames: two before the pause and
    // three after it. The five paused frames between them move the call to frame 10.
    EXPECT_THAT(calls, ElementsAre(10));
}

TEST_F(InvokeTest, DroppedWithItsObjectAndMayCancelItselfWhileRunning) {
    host->Invoke(
        "self", 0.02f,
        [&] {
            calls.push_back(-1);
            host->CancelInvoke("self");
            scene.Destroy(object);
        },
        0.02f);
    host->Invoke("later", 0.1f, Mark());
    Frames(10);
    EXPECT_THAT(calls, ElementsAre(-1));
    // "later" was due in frame 5 but goes with its object, and nothing stays queued.
    EXPECT_EQ(engine.invokes().Count(), 0u);
}

} // namespace
