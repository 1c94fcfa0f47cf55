#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShippedLevels.h"
#include "core/GameGlobals.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "level/GameManager.h"
#include "level/runtime/LevelFileRun.h"
#include "screens/GameView.h"
#include "screens/UIManager.h"

namespace {

struct Shape {
    const char* name;
    glm::vec2 pixels;
};
// 9:16, 9:19.5 and 3:4 phones and tablets.
constexpr Shape kShapes[] = {{"9:16", {540, 960}}, {"9:19.5", {540, 1170}}, {"3:4", {768, 1024}}};

// What a player must see of a level: a box in world units and its name.
struct Part {
    std::string what;
    glm::vec2 low, high;
};

std::vector<Part> PlayArea(const LevelData& level) {
    std::vector<Part> parts;
    for (std::size_t i = 0; i < level.minerItems.size(); ++i) {
        const glm::vec2 p = level.minerItems[i].pos;
        // The figure stands on the floor 2.9 below its position.
        parts.push_back({"miner " + std::to_string(i), p - glm::vec2(1.5f, 3.0f), p + glm::vec2(1.5f, 2.5f)});
    }
    const glm::vec2 exit = level.exitItem.pos;
    // The door and its frame; the room cut around it may run off the side.
    parts.push_back({"exit", exit - glm::vec2(2.5f, 0.0f), exit + glm::vec2(2.5f, 7.0f)});
    for (std::size_t i = 0; i < level.obstacles.size(); ++i)
        parts.push_back({"prop " + std::to_string(i), level.obstacles[i].pos, level.obstacles[i].pos});
    // Every cell that is not rock: the sand to dig and the cave to walk.
    const int columns = GameGlobals::soilColumns;
    for (std::size_t i = 0; i < level.soilItems.size(); ++i) {
        if (level.soilItems[i] == 2) continue;
        const int x = static_cast<int>(i) % columns, y = static_cast<int>(i) / columns;
        const glm::vec2 low((x - 2) * 5.0f, y * 5.0f);
        parts.push_back({"cell " + std::to_string(x) + "," + std::to_string(y), low, low + glm::vec2(5.0f)});
    }
    return parts;
}

class LevelFraming : public ::testing::TestWithParam<int> {};

// Projects the level's play area through the camera the game places for it
// and checks that all of it shows below the top bar.
TEST_P(LevelFraming, PlayAreaShowsBelowTheTopBarOnEveryScreenShape) {
    const LevelFileReader::Content level = shipped::LevelFile(GetParam());
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(shape.name);
        engine::Engine engine;
        engine.input().screenSize = shape.pixels;
        LevelFileRun run(level, {});
        run.Build(engine.scene());
        for (int frame = 0; frame < 20 && !run.started(); ++frame) {
            run.BeforeFrame(engine);
            engine.Frame(0.0f);
        }
        run.BeforeFrame(engine);
        ASSERT_TRUE(run.started());
        const engine::Camera* camera = engine::Camera::FindMain(engine.scene());
        ASSERT_NE(camera, nullptr);
        const float top = shape.pixels.y - GameView::ReservedTopPixels(shape.pixels, glm::vec4(0.0f));
        float highest = 0.0f;
        for (const Part& part : PlayArea(*run.game()->levelData)) {
            for (const glm::vec2 corner :
                 {part.low, part.high, glm::vec2(part.low.x, part.high.y), glm::vec2(part.high.x, part.low.y)}) {
                const glm::vec3 s = camera->WorldToScreenPoint({corner.x, corner.y, 0.0f});
                highest = std::max(highest, s.y);
                // Half a pixel for the rounding of a point on the screen's edge.
                constexpr float e = 0.5f;
                EXPECT_TRUE(s.x >= -e && s.x <= shape.pixels.x + e && s.y >= -e && s.y <= top + e)
                    << part.what << " at (" << corner.x << ", " << corner.y << ") shows at (" << s.x << ", " << s.y
                    << ") on a " << shape.pixels.x << "x" << shape.pixels.y << " screen, bar from " << top;
            }
        }
        std::printf("level %d on %s: play area up to %.0f px of %.0f below the bar\n", GetParam(), shape.name, highest,
                    top);
        UIManager::state = GameState::loading;
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelFraming, ::testing::ValuesIn(shipped::LevelIds()),
                         [](const auto& info) { return std::to_string(info.param); });

} // namespace
