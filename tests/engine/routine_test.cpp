/*
 * Checks when coroutines started on a component resume, what stops them, and what is left in the
 * scheduler afterwards. Each test starts a routine on the fixture's host, advances the engine with
 * Frames, then compares recorded frame numbers, strings or tick counts with exact expectations.
 * Nothing runs between Frames calls except the part up to the first wait, which StartCoroutine
 * executes at once. The expected numbers rest on frames of 0.02 s, so 0.1 s of unscaled waiting is
 * five frames.
 */
#include <gmock/gmock.h>

#include "EngineCoreFixture.h"
#include "engine/RoutineScheduler.h"
#include "support/TestSupport.h"

using enginetest::EngineTest;
using enginetest::Host;
using namespace engine;
using ::testing::ElementsAre;

namespace {

class RoutineTest : public EngineTest {
public:
    // Member order matters: object needs the scene from the base class, and host needs object.
    GameObject* object = scene.CreateObject("host");
    Host* host = object->AddComponent<Host>();
    std::vector<std::int64_t> resumedAt; // frame numbers

    // The wait is taken by value so that the suspended routine owns its copy. Each resume adds one
    // entry, so ElementsAre checks both the frame and that the routine resumed only once.
    Routine MarkAfter(WaitForSeconds wait) {
        co_await wait;
        resumedAt.push_back(Time::frameCount());
    }
    // Never ends by itself, so it runs until something stops it. It holds a reference to ticks,
    // which must therefore outlive the last resume.
    Routine Counter(int& ticks) {
        while (true) {
            co_await NextFrame{};
            ++ticks;
        }
    }
};

TEST_F(RoutineTest, WaitForSecondsResumesOnTheFrameItsTimeIsReached) {
    host->StartCoroutine(MarkAfter(WaitForSeconds{0.5f}));
    Frames(30);
    EXPECT_THAT(resumedAt, ElementsAre(25)); // 25 x 0.02 s
}

// Starts after frame 7, so 0.1 s falls due at 7 + 5 = 12 and the zero wait at 8. The entries are
// in order of resuming, not of starting.
TEST_F(RoutineTest, WaitForSecondsStartedMidRunCountsFromItsStart) {
    Frames(7);
    host->StartCoroutine(MarkAfter(WaitForSeconds{0.1f}));
    host->StartCoroutine(MarkAfter(WaitForSeconds{0.0f})); // still waits for the next frame
    Frames(10);
    EXPECT_THAT(resumedAt, ElementsAre(8, 12));
}

// At half speed a frame adds only 0.01 s of scaled time, so 0.1 s takes 10 frames, while the
// realtime wait still takes 5.
TEST_F(RoutineTest, ScaledAndRealtimeWaitsFollowTheirClocks) {
    Time::setTimeScale(0.5f);
    host->StartCoroutine(MarkAfter(WaitForSeconds{0.1f}));
    // The vector is passed as a parameter instead of being captured. Captures live in the lambda
    // object, a temporary that is gone once this statement ends, whereas parameters are kept in
    // the coroutine's own frame.
    host->StartCoroutine([](std::vector<std::int64_t>& out) -> Routine {
        co_await WaitForSecondsRealtime{0.1f};
        out.push_back(Time::frameCount());
    }(resumedAt));
    Frames(12);
    EXPECT_THAT(resumedAt, ElementsAre(5, 10));
}

// Frame 1 gives the first five entries: the next-frame resume comes after Update and before
// LateUpdate, and the end-of-frame resume after LateUpdate. The fixed wait begun there is met in
// frame 2, after FixedUpdate but before Update.
TEST_F(RoutineTest, WaitKindsResumeInTheirPhase) {
    std::vector<std::string> seen;
    struct Probe : Component {
        std::vector<std::string>* seen;
        void FixedUpdate() override { seen->push_back("fixed"); }
        void Update() override { seen->push_back("update"); }
        void LateUpdate() override { seen->push_back("late"); }
    };
    object->AddComponent<Probe>()->seen = &seen;
    host->StartCoroutine([](std::vector<std::string>& s) -> Routine {
        co_await NextFrame{};
        s.push_back("next-frame");
        co_await WaitForEndOfFrame{};
        s.push_back("end-of-frame");
        co_await WaitForFixedUpdate{};
        s.push_back("after-fixed");
    }(seen));
    Frames(2);
    EXPECT_THAT(seen, ElementsAre("fixed", "update", "next-frame", "late", "end-of-frame", "fixed", "after-fixed",
                                  "update", "late"));
}

// WaitFrames{3} ends at frame 3. The flag is set after frame 5, so WaitUntil passes at 6.
// WaitWhile then holds through 7 and 8 and, once the flag is cleared, passes at 9.
TEST_F(RoutineTest, FramesAndConditions) {
    bool open = false;
    host->StartCoroutine([](std::vector<std::int64_t>& out, bool& flag) -> Routine {
        co_await WaitFrames{3};
        out.push_back(Time::frameCount());
        co_await WaitUntil{[&] { return flag; }};
        out.push_back(Time::frameCount());
        co_await WaitWhile{[&] { return flag; }};
        out.push_back(Time::frameCount());
    }(resumedAt, open));
    Frames(5);
    open = true;
    Frames(1);
    Frames(2);
    open = false;
    Frames(1);
    EXPECT_THAT(resumedAt, ElementsAre(3, 6, 9));
}

// Awaited twice by the outer routine below; its single wait makes each call cost one frame.
Routine Inner(std::vector<std::string>& s) {
    s.push_back("inner-begin");
    co_await NextFrame{};
    s.push_back("inner-end");
}

// An awaited routine starts at once, so both begin entries exist before any frame has run. When it
// ends, the outer routine continues in the same frame: frame 1 yields inner-end, outer-after and
// the second inner-begin.
TEST_F(RoutineTest, NestedRoutineRunsToItsEndFirst) {
    std::vector<std::string> s;
    host->StartCoroutine([](std::vector<std::string>& s) -> Routine {
        s.push_back("outer-begin");
        co_await Inner(s);
        s.push_back("outer-after");
        co_await Inner(s);
        s.push_back("outer-end");
    }(s));
    EXPECT_THAT(s, ElementsAre("outer-begin", "inner-begin"));
    Frames(1);
    EXPECT_THAT(s, ElementsAre("outer-begin", "inner-begin", "inner-end", "outer-after", "inner-begin"));
    Frames(1);
    EXPECT_EQ(s.back(), "outer-end");
    EXPECT_EQ(engine.routines().Count(), 0u);
}

// Each way of stopping a routine leaves it never resumed again.
TEST_F(RoutineTest, StopsLeaveTheRoutineDead) {
    // Each entry receives the fixture and the handle, though only the first needs the handle. A
    // new way of stopping a routine can be covered by adding a row.
    const std::vector<std::pair<const char*, std::function<void(RoutineTest&, RoutineHandle)>>> stops = {
        {"by handle", [](RoutineTest& t, RoutineHandle h) { t.host->StopCoroutine(h); }},
        {"by name", [](RoutineTest& t, RoutineHandle) { t.host->StopCoroutine("counter"); }},
        {"all", [](RoutineTest& t, RoutineHandle) { t.host->StopAllCoroutines(); }},
        {"component disabled", [](RoutineTest& t, RoutineHandle) { t.host->setEnabled(false); }},
        {"object deactivated", [](RoutineTest& t, RoutineHandle) { t.object->SetActive(false); }},
        {"parent deactivated",
         [](RoutineTest& t, RoutineHandle) {
             GameObject* parent = t.scene.CreateObject("parent");
             t.object->SetParent(parent);
             parent->SetActive(false);
         }},
        {"object destroyed", [](RoutineTest& t, RoutineHandle) { t.scene.Destroy(t.object); }},
        {"component destroyed", [](RoutineTest& t, RoutineHandle) { t.scene.Destroy(t.host); }},
    };
    for (const auto& [what, stop] : stops) {
        SCOPED_TRACE(what);
        // Lives for one pass only, so the routine that refers to it has to be stopped before the
        // pass ends.
        int ticks = 0;
        RoutineHandle h = host->StartCoroutine(Counter(ticks), "counter");
        ASSERT_TRUE(h);
        Frames(2);
        ASSERT_EQ(ticks, 2);
        // Taken before the stop because the raw pointers can't tell whether their targets still
        // exist. A Ref turns false once its target is destroyed, which selects the branch below.
        Ref<GameObject> objectRef(object);
        Ref<Host> hostRef(host);
        stop(*this, h);
        // Asked before another frame runs, so every kind of stop, Destroy included, must take
        // effect immediately.
        EXPECT_FALSE(engine.routines().IsRunning(h));
        Frames(3);
        EXPECT_EQ(ticks, 2);
        if (objectRef && hostRef) {
            // Reactivated, the routine stays stopped.
            object->SetParent(nullptr);
            object->SetActive(true);
            host->setEnabled(true);
            Frames(1);
            EXPECT_EQ(ticks, 2);
        } else {
            // Restores the fixture for the next row. If only the component was destroyed, the
            // object is kept and just gets a new Host.
            if (!objectRef) object = scene.CreateObject("host");
            host = object->AddComponent<Host>();
        }
    }
}

// Both tick in frame 1; after that only b goes on, for two more frames, giving 1 and 3.
TEST_F(RoutineTest, StoppingByNameLeavesOtherRoutines) {
    int a = 0, b = 0;
    host->StartCoroutine(Counter(a), "a");
    host->StartCoroutine(Counter(b), "b");
    Frames(1);
    host->StopCoroutine("a");
    Frames(2);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 3);
}

// Stopping a routine from inside itself can't cut off the code being executed. It takes hold at
// the next co_await, so the first increment happens and the second doesn't.
TEST_F(RoutineTest, ARoutineMayStopItselfAndDestroyItsObject) {
    int after = 0;
    host->StartCoroutine([](RoutineTest& t, int& after) -> Routine {
        co_await NextFrame{};
        t.scene.Destroy(t.object);
        // Still uses host after the object was given to Destroy, so the component has to stay
        // alive until the routine suspends.
        t.host->StopAllCoroutines();
        ++after; // runs on until its next wait
        co_await NextFrame{};
        ++after;
    }(*this, after));
    Frames(3);
    EXPECT_EQ(after, 1);
    EXPECT_EQ(engine.routines().Count(), 0u);
}

// A refusal shows in three ways: a handle that tests false, a logged message and no routine left
// in the scheduler.
TEST_F(RoutineTest, StartingOnAnInactiveObjectIsRefused) {
    testsupport::LogCapture logs;
    object->SetActive(false);
    int ticks = 0;
    EXPECT_FALSE(host->StartCoroutine(Counter(ticks)));
    EXPECT_TRUE(logs.Contains("couldn't be started"));
    EXPECT_EQ(engine.routines().Count(), 0u);
}

// Two of the five frames pass before the pause, so three remain. Frames 3 to 12 don't count, and
// the wait ends at 12 + 3 = 15. The per-frame counter is held back as well: 2 ticks before the
// pause and 5 after it.
TEST_F(RoutineTest, PausedTimersKeepTheirRemainingTime) {
    host->StartCoroutine(MarkAfter(WaitForSeconds{0.1f})); // due at frame 5
    int ticks = 0;
    host->StartCoroutine(Counter(ticks));
    Frames(2);
    host->SetTimersPaused(true);
    Frames(10);
    EXPECT_TRUE(resumedAt.empty());
    EXPECT_EQ(ticks, 2);
    host->SetTimersPaused(false);
    Frames(5);
    EXPECT_THAT(resumedAt, ElementsAre(15));
    EXPECT_EQ(ticks, 7);
}

// The throw happens inside frame 1 and must not escape from Frames, or the test would end there.
// The second frame shows that the engine carries on.
TEST_F(RoutineTest, AnExceptionEndsTheRoutineWithALoggedError) {
    testsupport::LogCapture logs;
    host->StartCoroutine([]() -> Routine {
        co_await NextFrame{};
        throw std::runtime_error("boom");
    }());
    Frames(2);
    EXPECT_TRUE(logs.Contains("boom"));
    EXPECT_EQ(engine.routines().Count(), 0u);
}

} // namespace
