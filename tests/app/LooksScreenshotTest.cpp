#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ShippedLevels.h"
#include "app/LevelRunner.h"
#include "core/EditState.h"
#include "core/GameGlobals.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "level/GameManager.h"
#include "level/runtime/LevelFileRun.h"
#include "level/runtime/StageListFile.h"
#include "platform/ImageFile.h"
#include "screens/UIManager.h"
#include "support/TestSupport.h"

// What a player sees in the real window (Mesa under Xvfb): the ctest entry
// that runs these under xvfb-run sets SANDPATH_WINDOW_SHOTS; elsewhere they skip.
namespace {

constexpr glm::ivec2 kScreen{540, 960};

struct Rgb {
    float r = 0, g = 0, b = 0;
    float Luminance() const { return 0.3f * r + 0.59f * g + 0.11f * b; }
    float Distance(const Rgb& o) const { return std::abs(r - o.r) + std::abs(g - o.g) + std::abs(b - o.b); }
};

// A window screenshot of a level and the camera that framed it.
struct Shot {
    glm::mat4 worldToClip{1.0f}; // the camera that framed it
    platform::Image image;

    // `depth`: how far behind the sand's face the point lies (props stand at 2 to 4).
    Rgb At(glm::vec2 world, float depth = 0.0f) const {
        const glm::vec4 clip = worldToClip * glm::vec4(world, depth, 1.0f);
        const glm::vec2 s = (glm::vec2(clip) / clip.w + 1.0f) * 0.5f * glm::vec2(kScreen);
        const int x = std::clamp(static_cast<int>(s.x), 0, image.width() - 1);
        const int y = std::clamp(image.height() - 1 - static_cast<int>(s.y), 0, image.height() - 1);
        const std::uint32_t p = image.At(x, y);
        return {static_cast<float>(p >> 24) / 255.0f, static_cast<float>((p >> 16) & 255u) / 255.0f,
                static_cast<float>((p >> 8) & 255u) / 255.0f};
    }
    // The share of a world box's sample points whose colour passes `test`.
    float Share(glm::vec2 low, glm::vec2 high, const std::function<bool(const Rgb&)>& test, float depth = 0.0f) const {
        int hits = 0, all = 0;
        for (float y = low.y; y <= high.y; y += 0.1f)
            for (float x = low.x; x <= high.x; x += 0.1f, ++all) hits += test(At({x, y}, depth)) ? 1 : 0;
        return all ? static_cast<float>(hits) / static_cast<float>(all) : 0.0f;
    }
    Rgb Mean(const std::vector<glm::vec2>& points) const {
        Rgb sum;
        for (glm::vec2 p : points) {
            const Rgb c = At(p);
            sum.r += c.r, sum.g += c.g, sum.b += c.b;
        }
        const float n = points.empty() ? 1.0f : static_cast<float>(points.size());
        return {sum.r / n, sum.g / n, sum.b / n};
    }
};

bool WindowShots() { return std::getenv("SANDPATH_WINDOW_SHOTS") != nullptr; }

Shot Take(const LevelFileReader::Content& level, const std::vector<Stage>& stages, int frames, const char* name) {
    Shot shot;
    const std::filesystem::path file = std::filesystem::temp_directory_path() / (std::string("looks-") + name + ".png");
    AppOptions options;
    options.size = kScreen;
    options.frames = frames;
    options.screenshot = file;
    options.level = "level.json";
    {
        LevelFileRun run(level, {{}, 60.0, nullptr, stages});
        LevelRunResult result;
        EXPECT_EQ(LevelRunner::Play(options, run, result), 0);
    }
    auto image = platform::ImageFile::LoadPng(file);
    EXPECT_TRUE(image) << file;
    if (image) shot.image = std::move(*image);
    // The same level headless places the same camera (one runtime at a time).
    UIManager::state = GameState::loading;
    engine::Engine twin;
    twin.input().screenSize = glm::vec2(kScreen);
    LevelFileRun framing(level, {{}, 60.0, nullptr, stages});
    framing.Build(twin.scene());
    for (int i = 0; i < 20 && !framing.started(); ++i) {
        framing.BeforeFrame(twin);
        twin.Frame(0.0f);
    }
    const engine::Camera* camera = engine::Camera::FindMain(twin.scene());
    EXPECT_NE(camera, nullptr);
    if (camera) shot.worldToClip = camera->projectionMatrix() * camera->worldToCameraMatrix();
    UIManager::state = GameState::loading;
    return shot;
}

bool Gold(const Rgb& c) { return c.r > 0.75f && c.g > 0.5f && c.b < 0.4f && c.r - c.b > 0.4f; }
bool Gem(const Rgb& c) { return c.b > 0.7f && c.g > 0.55f && c.b - c.r > 0.15f; }
bool Steel(const Rgb& c) {
    return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) < 0.16f && c.Luminance() > 0.35f &&
           c.Luminance() < 0.95f;
}
bool Wood(const Rgb& c) { return c.r > c.g && c.g > c.b && c.r - c.b > 0.2f && c.r < 0.85f && c.r > 0.25f; }
bool Yellow(const Rgb& c) { return c.r > 0.75f && c.g > 0.55f && c.b < 0.35f; }
bool Dark(const Rgb& c) { return c.Luminance() < 0.2f; }

// One screenshot of the prop gallery serves every kind.
const Shot& Gallery() {
    static const Shot shot = [] {
        std::string error;
        const auto level = LevelFileReader::Read(testsupport::SourceDir() / "tests/app/looks/props.json", error);
        EXPECT_TRUE(level) << error;
        return Take(*level, {}, 40, "props");
    }();
    return shot;
}

struct PropCase {
    const char* kind;
    std::function<void(const Shot&)> check;
};

std::vector<PropCase> PropCases() {
    return {
        // Round and gold, standing on the floor rather than sunk into it.
        {"GoldCoin",
         [](const Shot& s) {
             EXPECT_GT(s.Share({2.5f, 25.3f}, {3.5f, 26.3f}, Gold, 4.0f), 0.6f);
         }},
        {"Diamond",
         [](const Shot& s) {
             EXPECT_GT(s.Share({7.0f, 25.0f}, {9.0f, 27.0f}, Gem, 4.0f), 0.2f);
         }},
        {"Pickaxe",
         [](const Shot& s) {
             // An iron head and a wooden handle.
             EXPECT_GT(s.Share({11.0f, 24.5f}, {15.0f, 28.5f}, Steel, 4.0f), 0.04f);
             EXPECT_GT(s.Share({11.0f, 24.5f}, {15.0f, 28.5f}, Wood, 4.0f), 0.03f);
         }},
        {"Jackhammer",
         [](const Shot& s) {
             EXPECT_GT(s.Share({16.5f, 24.5f}, {20.5f, 28.5f}, Yellow, 4.0f), 0.06f);
         }},
        {"WoodBox",
         [](const Shot& s) {
             EXPECT_GT(s.Share({24.0f, 26.0f}, {27.0f, 29.0f}, Wood, 2.0f), 0.7f);
         }},
        {"MetalBox",
         [](const Shot& s) {
             EXPECT_GT(s.Share({30.5f, 26.0f}, {33.5f, 29.0f}, Steel, 2.0f), 0.7f);
             EXPECT_LT(s.Share({30.5f, 26.0f}, {33.5f, 29.0f}, Wood, 2.0f), 0.05f);
         }},
        {"Ladder",
         [](const Shot& s) {
             // Up its middle, rungs and gaps take turns.
             int changes = 0;
             bool last = Wood(s.At({5.0f, 38.0f}, 4.0f));
             for (float y = 38.0f; y < 50.0f; y += 0.05f) {
                 const bool wood = Wood(s.At({5.0f, y}, 4.0f));
                 changes += wood != last ? 1 : 0;
                 last = wood;
             }
             EXPECT_GE(changes, 6);
         }},
        {"Sledgehammer",
         [](const Shot& s) {
             // Dropping onto the wooden box: a block of steel on a thin wooden handle.
             EXPECT_GT(s.Share({27.2f, 30.6f}, {28.2f, 31.9f}, Steel, 4.0f), 0.7f);
             EXPECT_GT(s.Share({24.8f, 30.8f}, {26.4f, 31.2f}, Wood, 4.0f), 0.4f);
             EXPECT_LT(s.Share({24.8f, 31.6f}, {26.4f, 32.4f}, Wood, 4.0f), 0.05f) << "the handle is thin";
             EXPECT_GT(s.Share({23.0f, 30.6f}, {24.4f, 31.0f}, Dark, 4.0f), 0.5f) << "its grip";
         }},
        {"Bomb",
         [](const Shot& s) {
             EXPECT_GT(s.Share({36.5f, 25.0f}, {38.5f, 26.2f}, Dark, 4.0f), 0.25f);
         }},
        {"BreakableRock",
         [](const Shot& s) {
             // The block fills its whole cell, set off from the cave wall around it.
             const Rgb block = s.Mean({{30.5f, 45.5f}, {34.5f, 45.5f}, {30.5f, 49.5f}, {34.5f, 49.5f}, {32.5f, 47.5f}});
             const Rgb wall = s.Mean({{28.0f, 45.0f}, {28.0f, 50.0f}, {37.0f, 45.0f}, {37.0f, 50.0f}});
             EXPECT_GT(block.Distance(wall), 0.1f);
         }},
        {"GoldStone",
         [](const Shot& s) {
             // Resting on the metal box: a round stone, outlined above its gold, lighter than the cave wall.
             EXPECT_GT(s.Share({31.6f, 33.7f}, {32.4f, 33.9f}, Dark, 2.0f), 0.5f);
             EXPECT_GT(s.Share({31.0f, 31.6f}, {33.0f, 32.4f}, Gold, 2.0f), 0.3f);
             const Rgb face = s.Mean({{31.3f, 33.0f}, {31.0f, 32.8f}, {32.0f, 33.3f}});
             const Rgb wall = s.Mean({{28.0f, 36.0f}, {36.0f, 36.0f}, {32.0f, 38.0f}});
             EXPECT_GT(face.Distance(wall), 0.1f);
         }},
        {"Exit",
         [](const Shot& s) {
             // The lit doorway is far brighter than the cave wall beside it.
             const Rgb door = s.Mean({{17.5f, 42.0f}, {17.5f, 44.0f}, {16.5f, 43.0f}, {18.5f, 43.0f}});
             const Rgb wall = s.Mean({{11.0f, 42.0f}, {11.0f, 45.0f}, {24.0f, 42.0f}, {24.0f, 45.0f}});
             EXPECT_GT(door.Luminance(), wall.Luminance() + 0.35f);
         }},
    };
}

class LooksShotProp : public ::testing::TestWithParam<std::size_t> {};

TEST_P(LooksShotProp, ReadsAsWhatItIs) {
    if (!WindowShots()) GTEST_SKIP() << "needs the window (run under xvfb-run with SANDPATH_WINDOW_SHOTS)";
    const PropCase c = PropCases()[GetParam()];
    SCOPED_TRACE(c.kind);
    c.check(Gallery());
}

INSTANTIATE_TEST_SUITE_P(Kinds, LooksShotProp, ::testing::Range<std::size_t>(0, 12),
                         [](const auto& info) { return std::string(PropCases()[info.param].kind); });

bool Blood(const Rgb& c) { return c.r > 0.3f && c.r > 2.5f * c.g && c.r > 2.5f * c.b; }
bool Suit(const Rgb& c) { return c.b > 0.35f && c.b > c.r + 0.15f && c.b > c.g + 0.1f; }

// The frame a miner dies in at the end of a deadly fall: with the staff's
// blood switch on, its blood shows on the wall behind it and around, and
// its body is still drawn where it fell.
TEST(LooksShotBlood, AMinerKilledByAFallBleedsOnTheWallBehindIt) {
    if (!WindowShots()) GTEST_SKIP() << "needs the window (run under xvfb-run with SANDPATH_WINDOW_SHOTS)";
    std::string error;
    const auto level = LevelFileReader::Read(testsupport::SourceDir() / "tests/app/looks/fall.json", error);
    ASSERT_TRUE(level) << error;
    EditState::current.bloodOn = true;
    // The run ends, and the shot is taken, in the frame the fall kills.
    const Shot shot = Take(*level, {}, 600, "fall");
    EditState::current.bloodOn = false;
    EXPECT_GT(shot.Share({17.0f, 26.0f}, {23.0f, 30.0f}, Blood, 7.0f), 0.15f);
    EXPECT_GT(shot.Share({18.0f, 25.0f}, {22.0f, 28.0f}, Suit, 0.0f), 0.02f);
}

// The first level of each stage that has levels, at its start.
std::map<int, int> FirstLevelOfEachStage() {
    std::map<int, int> first;
    for (int id : shipped::LevelIds()) {
        const auto level = shipped::LevelFile(id);
        if (level.row && !first.count(level.row->stage_id)) first[level.row->stage_id] = id;
    }
    return first;
}

struct StageLook {
    Rgb sand, rock, wall;
};

StageLook LookOf(int levelId) {
    static std::map<int, StageLook> taken;
    if (auto it = taken.find(levelId); it != taken.end()) return it->second;
    const auto level = shipped::LevelFile(levelId);
    std::string error;
    const auto stages = StageListFile::Read(testsupport::SourceDir() / "content/stages.json", error);
    EXPECT_TRUE(stages) << error;
    const Shot shot = Take(level, stages.value_or(std::vector<Stage>{}), 8, std::to_string(levelId).c_str());
    // Cell centres by kind, away from what the build cut around miners and the exit.
    std::vector<glm::vec2> sand, rock, wall;
    const LevelData& data = level.data;
    for (std::size_t i = 0; i < data.soilItems.size(); ++i) {
        const int x = static_cast<int>(i) % GameGlobals::soilColumns,
                  y = static_cast<int>(i) / GameGlobals::soilColumns;
        if (x < 2 || x > 9 || y < 1 || y > 14) continue;
        const glm::vec2 centre((x - 2) * 5.0f + 2.5f, y * 5.0f + 2.5f);
        bool nearThings = glm::distance(centre, data.exitItem.pos) < 9.0f;
        for (const MinerItem& m : data.minerItems) nearThings = nearThings || glm::distance(centre, m.pos) < 6.0f;
        for (const Obstacle& o : data.obstacles) nearThings = nearThings || glm::distance(centre, o.pos) < 6.0f;
        if (nearThings) continue;
        (data.soilItems[i] == 1 ? sand : data.soilItems[i] == 2 ? rock : wall).push_back(centre);
    }
    StageLook look{shot.Mean(sand), shot.Mean(rock), shot.Mean(wall)};
    EXPECT_FALSE(sand.empty() || rock.empty());
    taken[levelId] = look;
    return look;
}

class LooksShotStage : public ::testing::TestWithParam<int> {};

// Sand, rock and the cave wall are told apart, and each stage has its own look.
TEST_P(LooksShotStage, ShowsItsOwnSandAndRock) {
    if (!WindowShots()) GTEST_SKIP() << "needs the window (run under xvfb-run with SANDPATH_WINDOW_SHOTS)";
    const auto stages = FirstLevelOfEachStage();
    ASSERT_TRUE(stages.count(GetParam())) << "stage " << GetParam() << " has no level";
    const StageLook mine = LookOf(stages.at(GetParam()));
    EXPECT_GT(mine.sand.Distance(mine.rock), 0.25f);
    EXPECT_GT(mine.sand.Luminance(), mine.rock.Luminance());
    for (const auto& [stage, level] : stages) {
        if (stage == GetParam()) continue;
        const StageLook other = LookOf(level);
        EXPECT_GT(mine.sand.Distance(other.sand) + mine.rock.Distance(other.rock), 0.15f) << "stage " << stage;
    }
}

std::vector<int> StagesWithLevels() {
    std::vector<int> out;
    for (const auto& [stage, level] : FirstLevelOfEachStage()) out.push_back(stage);
    return out;
}

INSTANTIATE_TEST_SUITE_P(Stages, LooksShotStage, ::testing::ValuesIn(StagesWithLevels()),
                         [](const auto& info) { return std::to_string(info.param); });

} // namespace
