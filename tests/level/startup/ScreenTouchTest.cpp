/*
 * Feeds finger touches to the running game and checks whether they dig sand, press a control laid
 * over it, or both. World points on the ramp are turned into screen points by the game's own
 * mapping, so the touches and the control meet at the same place. The tap must come before the
 * stroke, because the stroke removes the sand that the tap is meant to leave alone.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/terrain/SandPoly.h"
#include "core/terrain/Terrain.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/level/startup/GameRun.h"

namespace {

// On the first level's winning ramp: sand from x 20 to 38 at height 43.
constexpr glm::vec2 kRampStart{20.0f, 43.0f}, kRampMiddle{29.0f, 43.0f}, kRampEnd{38.0f, 43.0f};

// Several cells can lie at one point; a single one with a SandPoly is enough.
bool SandAt(GameRun& run, glm::vec2 world) {
    const auto cells = run.game().terrain()->HitCells(world);
    return std::any_of(cells.begin(), cells.end(), [](engine::GameObject* c) { return c->GetComponent<SandPoly>(); });
}

// A control the size of a finger tip laid over the middle of the ramp.
engine::ui::Button& ControlOver(GameRun& run, glm::vec2 screen, int& clicks) {
    engine::GameObject* canvas = run.engine.scene().FindByName("Canvas");
    engine::GameObject* object = run.engine.scene().CreateObject("TestControl", canvas);
    auto* rect = object->AddComponent<engine::ui::RectTransform>();
    // Converts screen pixels to canvas units, with the canvas 1080 units wide: on a screen 540
    // pixels wide the scale is 2, and the 60-pixel control becomes 120 units.
    const float scale = screen.x > 0.0f ? 1080.0f / run.engine.input().screenSize.x : 1.0f;
    rect->Place({0.0f, 0.0f}, {0.5f, 0.5f}, screen * scale, glm::vec2(60.0f) * scale);
    object->AddComponent<engine::ui::Image>();
    auto* button = object->AddComponent<engine::ui::Button>();
    // The counter is held by reference, so it must still exist whenever the button is clicked.
    button->onClick.Subscribe([&clicks] { ++clicks; });
    return *button;
}

void Stroke(GameRun& run, glm::vec2 from, glm::vec2 to) {
    // Steps of about 8 pixels, so an 80-pixel stroke takes 10 moves; a very short one still takes
    // 2.
    const int steps = std::max(2, static_cast<int>(glm::distance(from, to) / 8.0f));
    // The finger keeps id 1 from Began to Ended, and each phase gets its own frame, so the game
    // sees one continuous stroke.
    run.engine.input().SetTouches({{1, from, {0.0f, 0.0f}, engine::TouchPhase::Began}});
    run.engine.Frame(GameRun::frame);
    glm::vec2 last = from;
    for (int i = 1; i <= steps; ++i) {
        const glm::vec2 at = from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps));
        run.engine.input().SetTouches({{1, at, at - last, engine::TouchPhase::Moved}});
        run.engine.Frame(GameRun::frame);
        last = at;
    }
    run.engine.input().SetTouches({{1, to, {0.0f, 0.0f}, engine::TouchPhase::Ended}});
    run.engine.Frame(GameRun::frame);
    // Lifts the finger from the input, or the next frame would see the Ended touch again.
    run.engine.input().SetTouches({});
}

} // namespace

TEST(ScreenTouches, ATapOnAControlNeverDigsAndAStrokeFromTheCaveDigsAcrossIt) {
    testsupport::TempDir data;
    GameRun run(data.path());
    ASSERT_TRUE(run.RunUntilLevelShown());
    ASSERT_TRUE(run.ReadTutorialDialog());
    const ScreenMapping& mapping = run.game().mapping();
    ASSERT_TRUE(SandAt(run, kRampMiddle));
    int clicks = 0;
    ControlOver(run, mapping.WorldToScreen(kRampMiddle), clicks);

    run.Touch(mapping.WorldToScreen(kRampMiddle));
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(SandAt(run, kRampMiddle)) << "the tap was the control's";

    // Starts at x 20, away from the control centred at x 29, and passes over it on the way to x
    // 38.
    Stroke(run, mapping.WorldToScreen(kRampStart), mapping.WorldToScreen(kRampEnd));
    EXPECT_EQ(clicks, 1) << "a stroke over the control does not press it";
    EXPECT_FALSE(SandAt(run, kRampMiddle)) << "the stroke cut the sand under the control too";
    EXPECT_FALSE(SandAt(run, kRampEnd));
}
