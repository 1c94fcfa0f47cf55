/*
 * Plays the game from start-up to its menu or stage picker in a window, then judges the last frame
 * by measured rectangles and by colours read back from the saved PNG. Take does the playing: one
 * session stores the progress, a second opens on the same folder, and callbacks feed touches and
 * gather a Seen. The tests hand that Seen to helpers for bounds, size, overlap and cell colour.
 * UIManager::state outlives a run, so Take resets it around the windowed one.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/AppShell.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "level/startup/GameScenes.h"
#include "level/startup/GameSession.h"
#include "platform/ImageFile.h"
#include "screens/LevelCellScript.h"
#include "screens/MainView.h"
#include "screens/StagePicker2.h"
#include "screens/StageScript.h"
#include "screens/StageView.h"
#include "screens/UIManager.h"
#include "support/TestSupport.h"
#include "tests/level/startup/GameRun.h"
#include "tests/screens/MainMapProgress.h"

// The main menu and the stage picker in the real window (Mesa under Xvfb)
// on three phone shapes, for a player who has won the first seven levels.
// The ctest entry that runs these under xvfb-run sets SANDPATH_WINDOW_SHOTS.
namespace {

bool WindowShots() { return std::getenv("SANDPATH_WINDOW_SHOTS") != nullptr; }

// Channels run from 0 to 1, the scale of the glm colours they are compared with; alpha is dropped.
struct Rgb {
    float r = 0, g = 0, b = 0;
};

struct Shape {
    const char* name;
    glm::ivec2 size;
};

// The tests take an index into this table, so a new entry becomes a new test by itself. The name
// also goes into the PNG's file name.
const Shape kShapes[] = {{"9x16", {540, 960}}, {"9x19.5", {540, 1170}}, {"3x4", {768, 1024}}};

// What the run saw on its last frame.
struct Seen {
    std::vector<std::string> shownButtons;
    std::vector<std::pair<std::string, engine::ui::UIRect>> controls;
    std::vector<std::pair<std::string, engine::ui::UIRect>> texts;
    // Filled for the picker only; a menu run leaves the rectangles at their defaults.
    engine::ui::UIRect currentCell, solvedCell, lockedCell, page;
    platform::Image image;
};

std::filesystem::path ShotFile(const std::string& name) {
    return std::filesystem::temp_directory_path() / ("menu-" + name + ".png");
}

// A missing object gives a default rectangle instead of a crash. An object that is passed in must
// carry a RectTransform.
engine::ui::UIRect RectOf(engine::GameObject* o) {
    return o ? o->GetComponent<engine::ui::RectTransform>()->ScreenRect() : engine::ui::UIRect{};
}

// On another page of the carousel than `page` (null: none is left out).
bool OnOtherPage(const engine::GameObject& o, const engine::GameObject* page) {
    // Climbs from the object to the first ancestor, itself included, that is named "stage..."
    // directly under Content: that is its page. Objects outside the carousel reach the root
    // without a match and stay in the checks.
    for (const engine::GameObject* at = &o; page && at; at = at->parent())
        if (at->name.rfind("stage", 0) == 0 && at->parent() && at->parent()->name == "Content") return at != page;
    return false;
}

void CollectShown(engine::GameObject& root, const engine::GameObject* page, Seen& seen) {
    for (auto* button : root.GetComponentsInChildren<engine::ui::Button>()) {
        if (OnOtherPage(button->gameObject(), page)) continue;
        // Recorded before the interactable test, so a disabled button still counts as shown but is
        // not held to the rules for a finger.
        seen.shownButtons.push_back(button->gameObject().name);
        if (button->interactable())
            seen.controls.push_back({button->gameObject().name, button->rectTransform().ScreenRect()});
    }
    for (auto* text : root.GetComponentsInChildren<engine::ui::Text>())
        if (!text->text.empty() && !OnOtherPage(text->gameObject(), page))
            seen.texts.push_back({text->text, RectOf(&text->gameObject())});
}

// Seeds a returning player with seven levels won, then opens the window.
Seen Take(const Shape& shape, bool picker) {
    testsupport::TempDir data;
    {
        // The seeding run has its own block so that it is gone before the second session opens the
        // same folder.
        GameRun seed(data.path());
        mainmap::Returning(seed.session.preferences());
        // EXPECT, not ASSERT: Google Test's fatal checks cannot be used in a function that returns
        // a value.
        EXPECT_TRUE(seed.RunUntil([&seed] { return UIManager::state == GameState::mainView && seed.MenuShown(); }));
        mainmap::SolveInOrder(*seed.session.localDB(), *seed.session.playerData(), seed.session.preferences(), 7);
    }
    // The seeding run left this static at mainView; without the reset the checks below would start
    // from that old state.
    UIManager::state = GameState::loading;
    Seen seen;
    const std::string name = std::string(picker ? "picker-" : "menu-") + shape.name;
    AppOptions options;
    options.size = shape.size;
    options.frames = 600;
    options.screenshot = ShotFile(name);
    GameSession session(data.path());
    // Counts menu frames, and in a picker run goes on counting in the picker. If the picker
    // appears with the count at 9, its capture comes 61 frames later, at 70.
    int settled = 0;
    bool tapped = false;
    const int code = AppShell::Run(
        options,
        [&session](engine::Engine& engine) {
            GameScenes::Register(engine.scene(), session);
            engine.scene().LoadScene("Loader");
        },
        [&](engine::Engine& engine) {
            const bool menu =
                UIManager::state == GameState::mainView && MainView::instance && MainView::instance->isActive;
            // Presses once, and only after more than five counted menu frames.
            if (picker && menu && !tapped && settled > 5) {
                const glm::vec2 at = RectOf(engine.scene().FindByName("Button Stages")).center();
                engine.input().SetTouches({{1, at, {0.0f, 0.0f}, engine::TouchPhase::Began}});
                tapped = true;
            } else if (tapped && UIManager::state == GameState::mainView) {
                // The release comes in a later call than the press, with the same number 1, and is
                // repeated until the state leaves mainView.
                const glm::vec2 at = RectOf(engine.scene().FindByName("Button Stages")).center();
                engine.input().SetTouches({{1, at, {0.0f, 0.0f}, engine::TouchPhase::Ended}});
            }
        },
        [&](engine::Engine& engine) {
            const bool ready = picker ? UIManager::state == GameState::stageView
                                      : UIManager::state == GameState::mainView && MainView::instance->isActive;
            if (!ready) {
                if (UIManager::state == GameState::mainView) ++settled;
                return true;
            }
            // Let the counters and the cells settle for a second.
            if (++settled < (picker ? 70 : 60)) return true;
            engine::GameObject& root = picker ? StageView::instance->gameObject() : MainView::instance->gameObject();
            StageScript* page = picker ? StageView::instance->stagePicker->CurrentPage() : nullptr;
            CollectShown(root, page ? &page->gameObject() : nullptr, seen);
            if (picker) {
                seen.page = RectOf(page ? &page->gameObject() : nullptr);
                // With seven wins the page must show 1051 solved, 1053 current and 1055 locked, so
                // one shot covers all three colours.
                seen.solvedCell = RectOf(engine.scene().FindByName("level 1051"));
                seen.currentCell = RectOf(engine.scene().FindByName("level 1053"));
                seen.lockedCell = RectOf(engine.scene().FindByName("level 1055"));
            }
            return false;
        },
        [](int) { return 1.0f / 60.0f; });
    EXPECT_EQ(code, 0);
    UIManager::state = GameState::loading;
    auto image = platform::ImageFile::LoadPng(options.screenshot);
    EXPECT_TRUE(image) << options.screenshot;
    if (image) seen.image = std::move(*image);
    return seen;
}

Rgb Pixel(const platform::Image& image, glm::vec2 screen) {
    const int x = std::clamp(static_cast<int>(screen.x), 0, image.width() - 1);
    // Screen y grows upwards but image rows count down from the top: on a picture 960 high, y = 0
    // reads row 959. The clamp keeps points on the edge within the picture.
    const int y = std::clamp(image.height() - 1 - static_cast<int>(screen.y), 0, image.height() - 1);
    // Red sits in the top byte, so 0x804020FF gives about 0.50, 0.25 and 0.13.
    const std::uint32_t p = image.At(x, y);
    return {static_cast<float>(p >> 24) / 255.0f, static_cast<float>((p >> 16) & 255u) / 255.0f,
            static_cast<float>((p >> 8) & 255u) / 255.0f};
}

// The cell's face, left of its middle, where no mark lies.
Rgb Face(const Seen& seen, const engine::ui::UIRect& cell) {
    // A cell of 100 by 100 with its lower left corner at (200, 300) is read at (212, 355).
    return Pixel(seen.image, {cell.min.x + cell.size().x * 0.12f, cell.min.y + cell.size().y * 0.55f});
}

void ExpectNear(const Rgb& got, const glm::vec4& want, const char* what) {
    // The differences of the three channels are added up: 0.05 off in each makes 0.15 and passes,
    // 0.07 in each makes 0.21 and fails.
    const float distance = std::abs(got.r - want.r) + std::abs(got.g - want.g) + std::abs(got.b - want.b);
    EXPECT_LT(distance, 0.2f) << what << ": " << got.r << "," << got.g << "," << got.b;
}

bool Inside(const engine::ui::UIRect& r, glm::ivec2 screen) {
    return r.min.x >= -0.5f && r.min.y >= -0.5f && r.max.x <= screen.x + 0.5f && r.max.y <= screen.y + 0.5f;
}

// Half a pixel of tolerance lets neighbours touch: a rectangle ending at x = 100 and one starting
// there do not overlap.
bool Overlap(const engine::ui::UIRect& a, const engine::ui::UIRect& b) {
    return a.min.x < b.max.x - 0.5f && b.min.x < a.max.x - 0.5f && a.min.y < b.max.y - 0.5f && b.min.y < a.max.y - 0.5f;
}

// Controls a finger must hit: none outside the screen, none over another
// (a padlock lies on its own button on purpose) and none smaller than a
// fingertip (about 7 mm: a fifteenth of a phone's width).
void ExpectTappable(const Seen& seen, glm::ivec2 screen) {
    for (const auto& [name, rect] : seen.controls) {
        EXPECT_TRUE(Inside(rect, screen)) << name;
        // The shorter side counts: at least 36 pixels on a screen 540 wide, 51.2 on one 768 wide.
        EXPECT_GE(std::min(rect.size().x, rect.size().y), screen.x / 15.0f) << name;
    }
    for (std::size_t i = 0; i < seen.controls.size(); ++i)
        for (std::size_t j = i + 1; j < seen.controls.size(); ++j) {
            const auto& [a, ra] = seen.controls[i];
            const auto& [b, rb] = seen.controls[j];
            // Padlocks and level cells are exempt from the overlap test only; their bounds and
            // size were checked above.
            if (a == "Locked" || b == "Locked" || a.rfind("level ", 0) == 0 || b.rfind("level ", 0) == 0) continue;
            EXPECT_FALSE(Overlap(ra, rb)) << a << " over " << b;
        }
    for (const auto& [text, rect] : seen.texts) EXPECT_TRUE(Inside(rect, screen)) << text;
}

class MenuShot : public ::testing::TestWithParam<std::size_t> {};

} // namespace

TEST_P(MenuShot, TheMenuShowsItsButtonsAndBalancesWithinTheScreen) {
    if (!WindowShots()) GTEST_SKIP() << "needs the window (run under xvfb-run with SANDPATH_WINDOW_SHOTS)";
    const Shape& shape = kShapes[GetParam()];
    const Seen seen = Take(shape, false);
    ExpectTappable(seen, shape.size);
    const std::vector<std::string>& names = seen.shownButtons;
    for (const char* button : {"Button Play", "Button Stages", "Button Cave", "Button Tasks", "Button Daily",
                               "Button Shop", "Button Settings"})
        EXPECT_NE(std::find(names.begin(), names.end(), button), names.end()) << button;
    // The list holds disabled buttons too, so this button must be absent, not merely disabled.
    EXPECT_EQ(std::find(names.begin(), names.end(), "Button Insane"), names.end());
}

TEST_P(MenuShot, ThePickerShowsTheCurrentStageWithItsCellsInTheirColours) {
    if (!WindowShots()) GTEST_SKIP() << "needs the window (run under xvfb-run with SANDPATH_WINDOW_SHOTS)";
    const Shape& shape = kShapes[GetParam()];
    const Seen seen = Take(shape, true);
    ExpectTappable(seen, shape.size);
    // The second stage's page, centred.
    EXPECT_NEAR(seen.page.center().x, shape.size.x / 2.0f, 2.0f);
    ExpectNear(Face(seen, seen.solvedCell), LevelCellScript::solvedColor, "solved");
    ExpectNear(Face(seen, seen.currentCell), LevelCellScript::currentColor, "current");
    ExpectNear(Face(seen, seen.lockedCell), LevelCellScript::lockedColor, "locked");
}

// Google Test takes only letters, digits and underscores in these names, so 9x19.5 becomes 9x19_5.
// Range stops before its end, which gives the indices 0, 1 and 2.
INSTANTIATE_TEST_SUITE_P(Shapes, MenuShot, ::testing::Range<std::size_t>(0, std::size(kShapes)), [](const auto& info) {
    std::string n = kShapes[info.param].name;
    for (char& c : n)
        if (c == '.') c = '_';
    return n;
});
