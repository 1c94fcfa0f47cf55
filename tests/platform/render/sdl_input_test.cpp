/*
 * Turns hand-made SDL events into touches and checks ids, phases and positions. Push fills SDL's
 * queue, Poll empties it into the tracker, and each call to Frame then gives the touches of one
 * frame. On the way, positions change from a top-left origin to pixels counted up from the bottom
 * left.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/TouchTracker.h"
#include "platform/sdl/SdlInputSource.h"

namespace {

using platform::TouchPhase;

// Events go through SDL's real queue; no window is needed for that.
class RenderSdlInputTest : public ::testing::Test {
protected:
    // The event subsystem must be running before anything is pushed, and a failed assertion here
    // skips the test body.
    void SetUp() override { ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError(); }
    void TearDown() override { SDL_Quit(); }

    // A 100 x 200 point window drawn at twice the density.
    platform::SdlInputSource source_{[] { return platform::ScreenGeometry{{100, 200}, {200, 400}}; }};
    platform::TouchTracker touches_;

    // SDL returns 1 for a queued event, 0 for a filtered one and a negative number on error, so
    // only 1 will do.
    static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1); }
    // Mouse positions are in window points. The `which` field tells a real mouse from one that SDL
    // imitates from a touch.
    static SDL_Event Button(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event e{};
        e.type = type;
        e.button.which = which;
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
    // Finger positions are fractions of the window, from 0 to 1, not points as for the mouse.
    static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
};

TEST_F(RenderSdlInputTest, MouseIsFingerZeroInPixelsFromTheBottomLeft) {
    Push(Button(SDL_MOUSEBUTTONDOWN, 10, 20));
    ASSERT_TRUE(source_.Poll(touches_));
    auto frame = touches_.Frame();
    ASSERT_EQ(frame.size(), 1u);
    EXPECT_EQ(frame[0].fingerId, 0);
    EXPECT_EQ(frame[0].phase, TouchPhase::Began);
    // (10, 20) points are (20, 40) pixels from the top left, and 400 - 40 = 360 from the bottom.
    EXPECT_EQ(frame[0].position, glm::vec2(20.0f, 360.0f));

    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 50;
    move.motion.y = 200;
    Push(move);
    Push(Button(SDL_MOUSEBUTTONUP, 50, 200));
    source_.Poll(touches_);
    // The move before the lift comes first, so it still cuts.
    frame = touches_.Frame();
    ASSERT_EQ(frame.size(), 1u);
    EXPECT_EQ(frame[0].phase, TouchPhase::Moved);
    EXPECT_EQ(frame[0].position, glm::vec2(100.0f, 0.0f));
    frame = touches_.Frame();
    ASSERT_EQ(frame.size(), 1u);
    EXPECT_EQ(frame[0].phase, TouchPhase::Ended);
    EXPECT_EQ(frame[0].position, glm::vec2(100.0f, 0.0f));
}

TEST_F(RenderSdlInputTest, TouchesAreNumberedFromOneAndTheirMouseEchoIsDropped) {
    Push(Finger(SDL_FINGERDOWN, 777, 0.25f, 0.25f));
    // SDL marks a mouse press made from a touch with this id. If it were let through, the same
    // finger would also appear as finger 0.
    Push(Button(SDL_MOUSEBUTTONDOWN, 25, 50, SDL_TOUCH_MOUSEID));
    Push(Finger(SDL_FINGERDOWN, 42, 0.5f, 1.0f));
    Push(Button(SDL_MOUSEBUTTONDOWN, 5, 5, 0, SDL_BUTTON_RIGHT));
    source_.Poll(touches_);
    auto frame = touches_.Frame();
    ASSERT_EQ(frame.size(), 2u);
    EXPECT_EQ(frame[0].fingerId, 1);
    // 0.25 of 200 is 50 across; 0.25 of 400 is 100 down, which is 300 up.
    EXPECT_EQ(frame[0].position, glm::vec2(50.0f, 300.0f));
    EXPECT_EQ(frame[1].fingerId, 2);
    EXPECT_EQ(frame[1].position, glm::vec2(100.0f, 0.0f));

    // A lifted finger frees its number for the next one.
    Push(Finger(SDL_FINGERUP, 777, 0.25f, 0.25f));
    Push(Finger(SDL_FINGERDOWN, 9, 0.0f, 0.0f));
    source_.Poll(touches_);
    frame = touches_.Frame();
    ASSERT_EQ(frame.size(), 3u);
    EXPECT_EQ(frame[0].phase, TouchPhase::Ended);
    // The new press comes last, after finger 2, and takes number 1 in the same frame that reports
    // the old finger's end.
    EXPECT_EQ(frame[2].fingerId, 1);
    EXPECT_EQ(frame[2].phase, TouchPhase::Began);
}

TEST_F(RenderSdlInputTest, QuitEventEndsTheRun) {
    ASSERT_TRUE(source_.Poll(touches_));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    EXPECT_FALSE(source_.Poll(touches_));
    // The quit event has already left the queue, so the source itself must remember it.
    EXPECT_FALSE(source_.Poll(touches_));
}

} // namespace
