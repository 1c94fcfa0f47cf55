/*
 * Feeds hand-made touches to a TouchHandler over the default level and reads the outcome from the
 * sand area, the fake runtime and the tutorial hand. World points are turned into pixels by the
 * same mapping the handler uses, so a test can aim at a chosen cell. The time is passed in with
 * each touch, so holds of any length need no engine frames. A dig is recognised by the miners
 * being asked to plan again.
 */
#include <gtest/gtest.h>

#include "core/EditState.h"
#include "core/camera/ScreenMapping.h"
#include "core/solution/TutorialHand.h"
#include "core/terrain/ITouchRuntime.h"
#include "core/terrain/TouchHandler.h"
#include "engine/render/Camera.h"
#include "tests/core/terrain/TerrainFixture.h"

namespace {

using engine::Touch;
using engine::TouchPhase;

// Stands in for the game: tests set the flags that the handler asks for and read back what it did.
// The counters show repeated calls that the flags alone would hide.
class FakeRuntime : public ITouchRuntime {
public:
    bool physicsPaused() const override { return paused; }
    bool TutorialDialogShowing() const override { return dialog; }
    bool fastForward() const override { return ff; }
    void BeginFastForward() override {
        ff = true;
        ++ffBegins;
    }
    void EndFastForward() override { ff = false; }
    void MinersPlanPaths() override { ++replans; }
    // Ignores the finger id, so the flag applies to all fingers alike.
    bool IsOverScreenControl(int) const override { return overControl; }
    double lastActiveTime() const override { return lastActive; }
    void SetLastActiveTime(double now) override { lastActive = now; }
    void AddTimeSpent(float s) override { spent += s; }
    void HideLevelPlate() override {}

    bool paused = false, dialog = false, ff = false, overControl = false;
    int ffBegins = 0, replans = 0;
    float spent = 0.0f;
    double lastActive = 0.0;
};

// TerrainFixture is a base rather than a member, so the engine and cutter exist before the fields
// below are initialised from them, and outlive those fields.
class TerrainTouch : public testing::Test, public TerrainFixture {
protected:
    void SetUp() override {
        engine.input().screenSize = {1080.0f, 1920.0f};
        engine::GameObject* camObject = engine.scene().CreateObject("Main Camera");
        camObject->tag = "MainCamera";
        camera = camObject->AddComponent<engine::Camera>();
        camObject->transform().setPosition({20.0f, 40.0f, -80.0f});
        // The mapping needs the camera before At or WorldToScreen can be used.
        mapping.SetCamera(camera);
        BuildDefault();
        // The handler is constructed before the hand, so the two can only be joined here.
        handler.tutHand = hand;
    }

    // The position is given in world units but the movement in pixels, as a real touch would
    // report it.
    Touch At(glm::vec2 world, TouchPhase phase, glm::vec2 deltaPixels = {0, 0}) const {
        Touch t;
        t.position = mapping.WorldToScreen(world);
        t.deltaPosition = deltaPixels;
        t.phase = phase;
        return t;
    }
    Touch Pixels(glm::vec2 screen, TouchPhase phase) const {
        Touch t;
        t.position = screen;
        t.phase = phase;
        return t;
    }

    engine::Camera* camera = nullptr;
    ScreenMapping mapping;
    FakeRuntime runtime;
    TouchHandler handler{runtime, cutter, mapping};
    TutorialHand* hand = engine.scene().CreateObject("TutHand")->AddComponent<TutorialHand>();
};

TEST_F(TerrainTouch, TapDigsAndMinersPlanAgain) {
    const double before = SandArea();
    handler.HandleTouch(At({17.5f, 32.5f}, TouchPhase::Began), 1.0);
    // More than 29 square units must go, so the tap has to land almost wholly in sand; a disc of
    // radius 3.1 covers about 30.2.
    EXPECT_LT(SandArea(), before - 29.0);
    EXPECT_EQ(runtime.replans, 1);
    EXPECT_TRUE(hand->Pressed());
}

TEST_F(TerrainTouch, TheHandLetsGoOverAControlAndHidesWhenTheFingerLifts) {
    handler.HandleTouch(At({17.5f, 32.5f}, TouchPhase::Began), 0.0);
    // Puts the hand into a visible state first, so that the later checks can tell letting go from
    // hiding.
    hand->Play(TutorialHand::HandState);
    ASSERT_TRUE(hand->Pressed());
    runtime.overControl = true;
    handler.HandleTouch(At({22.5f, 32.5f}, TouchPhase::Began), 0.1);
    // Over a control the hand is released but still shown; only the lift at the end hides it.
    EXPECT_FALSE(hand->Pressed());
    EXPECT_TRUE(hand->Visible());
    runtime.overControl = false;
    handler.HandleTouch(At({22.5f, 32.5f}, TouchPhase::Began), 0.2);
    ASSERT_TRUE(hand->Pressed());
    handler.HandleTouch(At({22.5f, 32.5f}, TouchPhase::Ended), 0.3);
    EXPECT_EQ(hand->State(), "Hidden");
    EXPECT_FALSE(hand->Pressed());
}

// The state string is also used as the test's name. When `follows` is false the hand must stay
// hidden, and its position is not checked.
struct StaffHandCase {
    TutHand option;
    const char* state;
    bool follows;
};

class TerrainTouchStaffHand : public TerrainTouch, public testing::WithParamInterface<StaffHandCase> {};

TEST_P(TerrainTouchStaffHand, TheStaffOptionPutsItsHandOnTheDiggingFinger) {
    EditState::current.tutHand = GetParam().option;
    handler.HandleTouch(At({17.5f, 32.5f}, TouchPhase::Began), 0.0);
    // The edit state is global, so it is reset before the checks to keep the option out of later
    // tests.
    EditState::current = EditState{};
    EXPECT_EQ(hand->State(), GetParam().state);
    const glm::vec3 at = hand->Position();
    if (GetParam().follows) {
        EXPECT_NEAR(at.x, 17.5f, 1e-2f);
        EXPECT_NEAR(at.y, 32.5f, 1e-2f);
    } else {
        EXPECT_FALSE(hand->Visible());
    }
}

INSTANTIATE_TEST_SUITE_P(Options, TerrainTouchStaffHand,
                         testing::Values(StaffHandCase{TutHand::off, "Hidden", false},
                                         StaffHandCase{TutHand::hand, "hand", true},
                                         StaffHandCase{TutHand::pickaxe, "pickaxe", true},
                                         StaffHandCase{TutHand::shovel, "shovel", true}),
                         [](const auto& info) { return std::string(info.param.state); });

// `digs` tells whether exactly one dig is expected over the tap and the move together.
struct ControlCase {
    const char* name;
    float movedPixels;
    bool overControl;
    bool digs;
};

class TerrainTouchControls : public TerrainTouch, public testing::WithParamInterface<ControlCase> {};

TEST_P(TerrainTouchControls, FingerOnAControlDigsOnlyAfterTenPixels) {
    const ControlCase& c = GetParam();
    runtime.overControl = c.overControl;
    glm::vec2 start = mapping.WorldToScreen({17.5f, 32.5f});
    handler.HandleTouch(Pixels(start, TouchPhase::Began), 0.0);
    // Position and delta describe the same upward movement, so both ways of measuring the distance
    // agree.
    Touch moved = Pixels(start + glm::vec2(0.0f, c.movedPixels), TouchPhase::Moved);
    moved.deltaPosition = {0.0f, c.movedPixels};
    handler.HandleTouch(moved, 0.1);
    // One dig in all: the tap off a control, or the move once it left the control.
    EXPECT_EQ(runtime.replans, c.digs ? 1 : 0);
}

// Nine and ten pixels pin the limit, with ten already counting as movement. The case off a control
// moves by zero pixels and shows that such a move does not dig a second time after the tap.
INSTANTIATE_TEST_SUITE_P(Cases, TerrainTouchControls,
                         testing::Values(ControlCase{"on_control_still", 0.0f, true, false},
                                         ControlCase{"on_control_nine_pixels", 9.0f, true, false},
                                         ControlCase{"on_control_ten_pixels", 10.0f, true, true},
                                         ControlCase{"off_control", 0.0f, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TerrainTouch, HoldingStillFastForwardsUntilLifted) {
    handler.HandleTouch(At({17.5f, 32.5f}, TouchPhase::Began), 10.0);
    handler.HandleTouch(At({17.5f, 32.5f}, TouchPhase::Stationary), 10.5);
    EXPECT_FALSE(runtime.ff) << "exactly 0.5 s is not more than 0.5 s";
    handler.HandleTouch(At({17.5f, 32.5f}, TouchPhase::Stationary), 10.51);
    EXPECT_TRUE(runtime.ff);
    handler.HandleTouch(At({17.5f, 32.5f}, TouchPhase::Stationary), 11.0);
    // Holding on after fast forward has begun must not begin it again.
    EXPECT_EQ(runtime.ffBegins, 1);
    handler.HandleTouch(At({17.5f, 32.5f}, TouchPhase::Ended), 11.2);
    EXPECT_FALSE(runtime.ff);
}

TEST_F(TerrainTouch, ACutRestartsTheHoldClockAndEndsFastForward) {
    handler.HandleTouch(At({17.5f, 32.5f}, TouchPhase::Began), 0.0);
    handler.HandleTouch(At({17.5f, 32.5f}, TouchPhase::Stationary), 0.6);
    ASSERT_TRUE(runtime.ff);
    glm::vec2 from = mapping.WorldToScreen({17.5f, 32.5f}), to = mapping.WorldToScreen({27.5f, 32.5f});
    Touch move = Pixels(to, TouchPhase::Moved);
    // The delta spans the full 10 world units, so the touch describes one continuous drag from the
    // first cell.
    move.deltaPosition = to - from;
    handler.HandleTouch(move, 1.0);
    EXPECT_FALSE(runtime.ff);
    handler.HandleTouch(At({27.5f, 32.5f}, TouchPhase::Stationary), 1.4);
    // 1.4 s have passed since the finger came down but only 0.4 s since the cut at 1.0, so the
    // hold is not long enough yet. At 1.6 it is 0.6 s and fast forward begins again.
    EXPECT_FALSE(runtime.ff);
    handler.HandleTouch(At({27.5f, 32.5f}, TouchPhase::Stationary), 1.6);
    EXPECT_TRUE(runtime.ff);
}

TEST_F(TerrainTouch, IgnoredWhileATutorialDialogShowsOrPhysicsIsPaused) {
    runtime.dialog = true;
    handler.HandleTouch(At({17.5f, 32.5f}, TouchPhase::Began), 0.0);
    // The dialog is cleared before the pause is set, so each condition has to block the touch
    // alone.
    runtime.dialog = false;
    runtime.paused = true;
    handler.HandleTouch(At({17.5f, 32.5f}, TouchPhase::Began), 0.0);
    EXPECT_EQ(runtime.replans, 0);
}

TEST_F(TerrainTouch, DiggableAreaClampsTheWorldPoint) {
    // The point is outside on both axes: x = -5 is brought to 0 and y = 90 to 76. The result is in
    // pixels, so it is mapped back, and the tolerance covers the rounding of both conversions.
    glm::vec2 screen = handler.LimitPosInsideDiggableArea(mapping.WorldToScreen({-5.0f, 90.0f}));
    glm::vec2 world = mapping.ScreenToWorld(screen);
    EXPECT_NEAR(world.x, 0.0f, 2e-3f);
    EXPECT_NEAR(world.y, 76.0f, 2e-3f);
}

} // namespace
