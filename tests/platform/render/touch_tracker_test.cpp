/*
 * Checks how raw presses, moves and lifts become one phase per touch per frame. Most of it is a
 * table: each step feeds events to the tracker, then compares one Frame with the expected ids and
 * phases. The later tests cover positions and deltas, and a scripted source that plays its events
 * by frame number. The tracker keeps state between frames, so the steps of a case only make sense
 * in order.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/TouchTracker.h"
#include "platform/null/ScriptedInputSource.h"

namespace {

using platform::TouchPhase;
using platform::TouchPoint;
using platform::TouchTracker;

// Raw events before each frame, and the phases expected from that frame
// (finger id, phase) in order.
struct Step {
    // Runs before the step's Frame call; an empty function stands for a frame in which nothing
    // happened.
    std::function<void(TouchTracker&)> events;
    // The order counts as well as the content, and an empty list means that no touch may be
    // reported.
    std::vector<std::pair<int, TouchPhase>> expected;
};
struct Case {
    const char* name;
    std::vector<Step> steps;
};

// Two different points, (5, 5) apart, so a move from one to the other can't pass for standing
// still.
const glm::vec2 A{10, 20}, B{15, 25};

// Each case gets a new tracker and its steps share it, so a later step can show what an earlier
// one left behind, such as a lift held over to the next frame.
std::vector<Case> Cases() {
    return {
        {"TapOverFrames",
         {{[](TouchTracker& t) { t.Down(0, A); }, {{0, TouchPhase::Began}}},
          {[](TouchTracker&) {}, {{0, TouchPhase::Stationary}}},
          {[](TouchTracker& t) { t.Move(0, B); }, {{0, TouchPhase::Moved}}},
          {[](TouchTracker& t) { t.Up(0, B); }, {{0, TouchPhase::Ended}}},
          {[](TouchTracker&) {}, {}}}},
        {"TapWithinOneFrameIsNotLost",
         {{[](TouchTracker& t) {
               // Both events arrive before one frame. The press is reported first and the lift
               // waits a frame, so game code that looks once a frame sees both.
               t.Down(0, A);
               t.Up(0, A);
           },
           {{0, TouchPhase::Began}}},
          {[](TouchTracker&) {}, {{0, TouchPhase::Ended}}},
          {[](TouchTracker&) {}, {}}}},
        {"MoveBackToTheSamePointIsStationary",
         {{[](TouchTracker& t) { t.Down(0, A); }, {{0, TouchPhase::Began}}},
          {[](TouchTracker& t) {
               // The phase compares where the finger is now with where the last frame left it. A
               // to B to A is no change, so it isn't Moved.
               t.Move(0, B);
               t.Move(0, A);
           },
           {{0, TouchPhase::Stationary}}}}},
        {"HoverWithoutPressIsIgnored",
         {{[](TouchTracker& t) {
               // Neither event has a press before it, so the tracker must not make up a touch for
               // finger 0.
               t.Move(0, A);
               t.Up(0, A);
           },
           {}}}},
        {"TwoFingersInPressOrder",
         {{[](TouchTracker& t) {
               // Finger 3 is pressed before finger 1 and stays ahead of it: the order is that of
               // the presses, not of the ids.
               t.Down(3, A);
               t.Down(1, B);
           },
           {{3, TouchPhase::Began}, {1, TouchPhase::Began}}},
          {[](TouchTracker& t) {
               // The lifted finger keeps its place for the frame that reports its end, and is gone
               // in the next.
               t.Up(3, A);
               t.Move(1, A);
           },
           {{3, TouchPhase::Ended}, {1, TouchPhase::Moved}}},
          {[](TouchTracker&) {}, {{1, TouchPhase::Stationary}}}}},
        {"CancelAllEndsEveryFinger",
         {{[](TouchTracker& t) {
               // Cancelling reports Canceled, not Ended, once for each finger, and then forgets
               // them.
               t.Down(0, A);
               t.Down(1, B);
           },
           {{0, TouchPhase::Began}, {1, TouchPhase::Began}}},
          {[](TouchTracker& t) { t.CancelAll(); }, {{0, TouchPhase::Canceled}, {1, TouchPhase::Canceled}}},
          {[](TouchTracker&) {}, {}}}},
        {"LiftAndPressAgainInOneFrame",
         {{[](TouchTracker& t) { t.Down(0, A); }, {{0, TouchPhase::Began}}},
          {[](TouchTracker& t) {
               // The first touch was already reported, so its end needn't wait. One frame then
               // holds two entries for finger 0, the old touch and the new one.
               t.Up(0, A);
               t.Down(0, B);
           },
           {{0, TouchPhase::Ended}, {0, TouchPhase::Began}}},
          {[](TouchTracker&) {}, {{0, TouchPhase::Stationary}}}}},
        {"MoveAndLiftInOneFrameMovesFirst",
         {{[](TouchTracker& t) { t.Down(0, A); }, {{0, TouchPhase::Began}}},
          {[](TouchTracker& t) {
               // A touch has one phase a frame, so the move goes first and the lift is held back,
               // or the last stretch would be lost.
               t.Move(0, B);
               t.Up(0, B);
           },
           {{0, TouchPhase::Moved}}},
          {[](TouchTracker&) {}, {{0, TouchPhase::Ended}}},
          {[](TouchTracker&) {}, {}}}},
        {"SecondDownActsAsMove",
         {{[](TouchTracker& t) { t.Down(0, A); }, {{0, TouchPhase::Began}}},
          {[](TouchTracker& t) { t.Down(0, B); }, {{0, TouchPhase::Moved}}}}},
    };
}

TEST(RenderTouchTracker, PhasesFollowTheRawEvents) {
    for (const Case& c : Cases()) {
        TouchTracker tracker;
        for (std::size_t s = 0; s < c.steps.size(); ++s) {
            c.steps[s].events(tracker);
            const std::vector<TouchPoint> touches = tracker.Frame();
            // Stops here on a wrong count, since the loop below indexes both lists by the same i.
            ASSERT_EQ(touches.size(), c.steps[s].expected.size()) << c.name << " frame " << s;
            for (std::size_t i = 0; i < touches.size(); ++i) {
                EXPECT_EQ(touches[i].fingerId, c.steps[s].expected[i].first) << c.name << " frame " << s;
                EXPECT_EQ(touches[i].phase, c.steps[s].expected[i].second) << c.name << " frame " << s;
            }
        }
    }
}

TEST(RenderTouchTracker, DeltaIsTheMoveSinceTheLastFrame) {
    TouchTracker tracker;
    tracker.Down(0, A);
    EXPECT_EQ(tracker.Frame()[0].deltaPosition, glm::vec2(0.0f));
    // Two moves before one frame add up: the delta runs from A to B, (5, 5), and the stop at (12,
    // 20) leaves no trace.
    tracker.Move(0, {12, 20});
    tracker.Move(0, B);
    const TouchPoint t = tracker.Frame()[0];
    EXPECT_EQ(t.position, B);
    EXPECT_EQ(t.deltaPosition, B - A);
}

// A quick stroke that moves on before its first frame still begins where the
// finger went down, and its first stretch comes as the next frame's move.
TEST(RenderTouchTracker, AStrokeBeginsWhereTheFingerWentDown) {
    TouchTracker tracker;
    tracker.Down(0, A);
    tracker.Move(0, B);
    const TouchPoint began = tracker.Frame()[0];
    EXPECT_EQ(began.phase, TouchPhase::Began);
    EXPECT_EQ(began.position, A);
    // No new event is fed in between: this move was held back from the frame above.
    const TouchPoint moved = tracker.Frame()[0];
    EXPECT_EQ(moved.phase, TouchPhase::Moved);
    EXPECT_EQ(moved.position, B);
    EXPECT_EQ(moved.deltaPosition, B - A);
}

TEST(RenderScriptedInput, EventsApplyAtTheirFrame) {
    // Each entry is frame, finger, action, position. They are listed out of order on purpose: the
    // frame number decides, not the place in the list.
    platform::ScriptedInputSource script({{2, 0, platform::ScriptedAction::Up, B},
                                          {0, 0, platform::ScriptedAction::Down, A},
                                          {1, 0, platform::ScriptedAction::Move, B}});
    TouchTracker tracker;
    std::vector<TouchPhase> phases;
    // One frame more than the script needs: the last adds no phase, and Poll still returns true
    // after the script has run out.
    for (int frame = 0; frame < 4; ++frame) {
        EXPECT_TRUE(script.Poll(tracker));
        for (const TouchPoint& t : tracker.Frame()) phases.push_back(t.phase);
    }
    EXPECT_EQ(phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended}));
    EXPECT_TRUE(script.finished());
}

} // namespace
