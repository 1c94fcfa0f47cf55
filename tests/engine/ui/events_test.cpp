/*
 * Plays touches on buttons, toggles, sliders and scroll views, and checks both the callbacks and
 * the state after each frame. MakeButton subscribes a handler that appends the button's name to a
 * shared list, so a test can tell which button clicked, how often and in what order. Tests that
 * care about the moment in between send single phases with Finger; the others use whole taps and
 * strokes. IsPointerOverControl is asked by finger id while that touch is still in the input,
 * including the frame in which it lifts.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UITestScene.h"

using namespace engine::ui;

namespace {

class Events : public UITestScene {
protected:
    Button& MakeButton(const std::string& name, glm::vec2 anchor, glm::vec2 position, glm::vec2 size,
                       engine::GameObject* parent = nullptr) {
        Image& face = Box(name, anchor, position, size, parent);
        auto* button = face.gameObject().AddComponent<Button>();
        // The name is captured by value, because the parameter may refer to a temporary that is
        // gone by the time of the click.
        button->onClick.Subscribe([this, name] { clicks.push_back(name); });
        return *button;
    }
    // The centre of a widget on the screen.
    static glm::vec2 At(const PointerHandler& widget) { return widget.rectTransform().ScreenRect().center(); }

    std::vector<std::string> clicks;
};

} // namespace

TEST_F(Events, ATapClicksOnceAndPressesTheButtonWhileDown) {
    Button& play = MakeButton("Play", {0.5f, 0.5f}, {0.0f, 0.0f}, {400.0f, 160.0f});
    // A copy of the resting colour, since pressing changes the graphic itself.
    const glm::vec4 face = play.targetGraphic->color;
    Finger(1, At(play), engine::TouchPhase::Began);
    EXPECT_TRUE(play.pressed());
    EXPECT_NE(play.targetGraphic->color, face) << "the pressed look";
    EXPECT_TRUE(clicks.empty()) << "a button clicks when the finger lifts";
    Finger(1, At(play), engine::TouchPhase::Ended);
    // Comparing the whole list checks the count too: a second click would add a second entry.
    EXPECT_EQ(clicks, std::vector<std::string>{"Play"});
    EXPECT_FALSE(play.pressed());
    EXPECT_EQ(play.targetGraphic->color, face);
}

TEST_F(Events, DisabledButtonsAndGroupsThatAreNotInteractableDoNotClickButKeepTheTouch) {
    Button& play = MakeButton("Play", {0.5f, 0.5f}, {0.0f, 0.0f}, {400.0f, 160.0f});
    play.setInteractable(false);
    Tap(At(play));
    EXPECT_TRUE(clicks.empty());
    // Tap has already lifted its finger, so a separate one is held down to ask about the touch.
    Finger(3, At(play), engine::TouchPhase::Began);
    EXPECT_TRUE(UIEventSystem::IsPointerOverControl(3)) << "a disabled control still is not the level";
    Finger(3, At(play), engine::TouchPhase::Ended);

    // The button itself is enabled again, so only the group can be what stops the next click.
    play.setInteractable(true);
    auto* group = play.gameObject().AddComponent<CanvasGroup>();
    group->interactable = false;
    Tap(At(play));
    EXPECT_TRUE(clicks.empty());
    // Not interactable still takes the touch; only with blocksRaycasts off does it go through to
    // what lies behind.
    group->blocksRaycasts = false;
    Finger(4, At(play), engine::TouchPhase::Began);
    EXPECT_FALSE(UIEventSystem::IsPointerOverControl(4)) << "touches pass through";
}

TEST_F(Events, TheTopmostWidgetTakesTheTapAndADragAwayClicksNothing) {
    // Both share a centre, and the one created later lies on top. Under is wider, so it is also
    // beneath the finger and would show up in the list if the tap went through.
    MakeButton("Under", {0.5f, 0.5f}, {0.0f, 0.0f}, {400.0f, 160.0f});
    Button& over = MakeButton("Over", {0.5f, 0.5f}, {0.0f, 0.0f}, {200.0f, 160.0f});
    Tap(At(over));
    EXPECT_EQ(clicks, std::vector<std::string>{"Over"});
    // Down on the button, up beside it: no click.
    clicks.clear();
    // On this screen the button reaches 40 pixels up from its centre, so 300 pixels ends well
    // clear of it and of the one beneath.
    Drag(At(over), At(over) + glm::vec2(0.0f, 300.0f), 4);
    EXPECT_TRUE(clicks.empty());
}

// What the level's touch handler asks: a finger down on the interface stays
// the interface's; one down on the level stays the level's across controls.
TEST_F(Events, AFingerBelongsToWhereItWentDown) {
    Button& button = MakeButton("Button", {0.5f, 0.5f}, {0.0f, 0.0f}, {300.0f, 160.0f});
    // The button is 80 pixels high here, so 300 below its centre is empty canvas.
    const glm::vec2 on = At(button), off = on + glm::vec2(0.0f, -300.0f);

    Finger(1, off, engine::TouchPhase::Began);
    EXPECT_FALSE(UIEventSystem::IsPointerOverControl(1));
    Finger(1, on, engine::TouchPhase::Moved, on - off);
    EXPECT_FALSE(UIEventSystem::IsPointerOverControl(1)) << "a stroke from the level crosses the button";
    // Lifting on the button must not click it either, as the press did not begin there.
    Finger(1, on, engine::TouchPhase::Ended);
    EXPECT_FALSE(UIEventSystem::IsPointerOverControl(1));
    EXPECT_TRUE(clicks.empty());

    Finger(2, on, engine::TouchPhase::Began);
    EXPECT_TRUE(UIEventSystem::IsPointerOverControl(2));
    Finger(2, off, engine::TouchPhase::Moved, off - on);
    EXPECT_TRUE(UIEventSystem::IsPointerOverControl(2)) << "until it lifts";
    Finger(2, off, engine::TouchPhase::Ended);
    // The answer still holds in the frame of the lift, so a level handler that acts on lifted
    // fingers does not take this one for its own.
    EXPECT_TRUE(UIEventSystem::IsPointerOverControl(2));
}

TEST_F(Events, TogglesFlipAndSlidersFollowTheFinger) {
    auto& toggleFace = Box("Toggle", {0.5f, 0.7f}, {0.0f, 0.0f}, {160.0f, 160.0f});
    auto* toggle = toggleFace.gameObject().AddComponent<Toggle>();
    std::vector<bool> values;
    toggle->onValueChanged.Subscribe([&](bool on) { values.push_back(on); });
    Tap(toggle->rectTransform().ScreenRect().center());
    // The first tap turns it on and the second off again, each reporting its new value once.
    Tap(toggle->rectTransform().ScreenRect().center());
    // The extra parentheses keep the macro from splitting the list at its comma.
    EXPECT_EQ(values, (std::vector<bool>{true, false}));

    auto& track = Box("Slider", {0.5f, 0.3f}, {0.0f, 0.0f}, {800.0f, 80.0f});
    auto* slider = track.gameObject().AddComponent<Slider>();
    const UIRect r = slider->rectTransform().ScreenRect();
    // The track covers 400 pixels from x = 70, so the stroke goes from 170 to 370, and (370 - 70)
    // / 400 = 0.75. The value follows where the finger is, not how far it moved.
    Drag({r.min.x + r.size().x * 0.25f, r.center().y}, {r.min.x + r.size().x * 0.75f, r.center().y}, 5);
    EXPECT_NEAR(slider->value(), 0.75f, 1e-3f);
    // Ends at x = 570, which would be 1.25 of the track.
    Drag({r.center().x, r.center().y}, {r.max.x + 100.0f, r.center().y}, 5);
    EXPECT_FLOAT_EQ(slider->value(), 1.0f) << "clamped at the end";
}

TEST_F(Events, ScrollViewsDragRunOnAndSpringBackInsideTheirBounds) {
    // At scale 1 a finger's pixels are the content's units, so the distances below compare
    // directly.
    engine.input().screenSize = {1080.0f, 1920.0f};
    Image& viewport = Box("Viewport", {0.5f, 0.5f}, {0.0f, 0.0f}, {1000.0f, 400.0f});
    viewport.gameObject().AddComponent<Mask>();
    auto* scroll = viewport.gameObject().AddComponent<ScrollRect>();
    scroll->vertical = false;
    // The content is 4000 wide in a view of 1000 and hangs from its left edge, so its position can
    // run from 0 down to -3000.
    RectTransform& content = Widget("Content", {0.0f, 0.5f}, {0.0f, 0.0f}, {4000.0f, 400.0f}, &viewport.gameObject());
    content.pivot = {0.0f, 0.5f};
    scroll->content = &content;
    // A cell inside: a drag that starts on it scrolls and does not click it.
    MakeButton("Cell", {0.0f, 0.5f}, {500.0f, 0.0f}, {300.0f, 300.0f}, &content.gameObject());

    // Eight moves of 50 to the left, all within those bounds, so they count in full.
    Press({900.0f, 960.0f}, {500.0f, 960.0f}, 8);
    EXPECT_NEAR(content.anchoredPosition.x, -400.0f, 1e-3f) << "the content follows the finger";
    Finger(1, {500.0f, 960.0f}, engine::TouchPhase::Ended);
    // The lifted touch is removed before more frames run, so that what moves the content from here
    // on is its own speed.
    engine.input().SetTouches({});
    EXPECT_TRUE(clicks.empty());
    const float released = content.anchoredPosition.x;
    // Half a second of frames.
    for (int i = 0; i < 30; ++i) engine.Frame(frame);
    const float ran = content.anchoredPosition.x;
    EXPECT_LT(ran, released - 10.0f) << "it runs on after the finger lifts";
    // Five more seconds for the movement to die out.
    for (int i = 0; i < 300; ++i) engine.Frame(frame);
    EXPECT_FLOAT_EQ(content.anchoredPosition.x, [&] {
        const float settled = content.anchoredPosition.x;
        for (int i = 0; i < 10; ++i) engine.Frame(frame);
        return settled;
    }()) << "and comes to rest";

    // Pulled past its start, it follows by half and springs back to it.
    content.anchoredPosition.x = 0.0f;
    Press({200.0f, 960.0f}, {600.0f, 960.0f}, 8);
    // The first move of 50 starts within bounds and counts in full. The other seven start past the
    // edge and count by half: 7 * 50 * 0.5 = 175, so 225 in all.
    EXPECT_NEAR(content.anchoredPosition.x, 50.0f + 350.0f * 0.5f, 1e-3f);
    Finger(1, {600.0f, 960.0f}, engine::TouchPhase::Ended);
    engine.input().SetTouches({});
    for (int i = 0; i < 120; ++i) engine.Frame(frame);
    EXPECT_NEAR(content.anchoredPosition.x, 0.0f, 0.5f);
    // The position may be half a unit off zero, but not on the outer side, as the overshoot has to
    // be exactly zero.
    EXPECT_EQ(scroll->Overshoot(), glm::vec2(0.0f));
}
