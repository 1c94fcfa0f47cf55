/*
 * Plays the whole game through the GameRun harness to check the stage picker: the stage it opens
 * on, the look of solved, current and locked levels, where a drag settles and what a tap opens.
 * Start must come first, as it brings up the main menu and records the solved levels; OpenPicker
 * then taps the menu's button. From there the tests reach the pages through the StageView instance
 * and the cells by level id, and feed touches to the same engine that runs the game.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/LevelCellScript.h"
#include "screens/StagePicker2.h"
#include "screens/StageScript.h"
#include "screens/StageView.h"
#include "store/LocalDB.h"
#include "store/PlayerData.h"
#include "tests/level/startup/GameRun.h"
#include "tests/screens/MainMapProgress.h"

namespace {

// A returning player on the main menu who has won the first `solved`
// levels of the main map in order.
class Picker : public ::testing::Test {
protected:
    // Sets up the preferences before running any frames, and adds the solved levels only once the
    // menu is open. `current` keeps the level that the Play button is expected to open.
    void Start(int solved) {
        mainmap::Returning(run.session.preferences());
        ASSERT_TRUE(run.RunUntil([this] { return MenuOpen(); }));
        current = mainmap::SolveInOrder(db(), player(), run.session.preferences(), solved);
    }
    bool MenuOpen() { return UIManager::state == GameState::mainView && run.MenuShown(); }
    void OpenPicker() {
        run.Tap("Button Stages");
        ASSERT_EQ(UIManager::state, GameState::stageView);
        ASSERT_TRUE(StageView::instance->isActive);
        // Tests read positions right after this call, so the opened view gets two frames first.
        Frames(2);
    }
    void Frames(int n) {
        // The condition is never true, so the run goes on until the limit of n frames; its result
        // is of no interest here.
        run.RunUntil([] { return false; }, n);
    }
    StagePicker2& picker() { return *StageView::instance->stagePicker; }
    StageScript& page(int k) { return *picker().stageSections.at(static_cast<std::size_t>(k)); }
    // Gives null when no shown object has that name, which is also the case for a stage whose
    // cells aren't built yet.
    LevelCellScript* Cell(int level_id) {
        engine::GameObject* o = run.FindShown("level " + std::to_string(level_id));
        return o ? o->GetComponent<LevelCellScript>() : nullptr;
    }
    // A finger dragged sideways across the carousel by `dx` pixels, one
    // step a frame: the fewer the steps, the faster the throw.
    void Drag(float dx, int steps) {
        const glm::vec2 from = run.ScreenRect("StageCarousel").center();
        run.engine.input().SetTouches({{1, from, {0.0f, 0.0f}, engine::TouchPhase::Began}});
        run.engine.Frame(GameRun::frame);
        glm::vec2 at = from;
        // Position and reported movement have to agree: a drag of 240 pixels in 12 steps moves the
        // finger 20 pixels a frame and reports 20 each time.
        for (int i = 0; i < steps; ++i) {
            const glm::vec2 step{dx / steps, 0.0f};
            at += step;
            run.engine.input().SetTouches({{1, at, step, engine::TouchPhase::Moved}});
            run.engine.Frame(GameRun::frame);
        }
        // The release happens where the last step ended and reports no movement of its own.
        run.engine.input().SetTouches({{1, at, {0.0f, 0.0f}, engine::TouchPhase::Ended}});
        run.engine.Frame(GameRun::frame);
        run.engine.input().SetTouches({});
    }
    LocalDB& db() { return *run.session.localDB(); }
    PlayerData& player() { return *run.session.playerData(); }

    // Declared before `run`, so the folder exists when the game starts and is removed only after
    // the game has been destroyed.
    testsupport::TempDir data;
    GameRun run{data.path()};
    int current = 0;
};

} // namespace

// The catalogue's first stages hold 5, 10 and 15 levels: seven won levels
// fill the first stage and two of the second.
TEST_F(Picker, SevenSolvedLevelsShowTheFirstStageSolvedTheSecondOpenAtItsThirdAndTheThirdLocked) {
    Start(7);
    const std::vector<int> sizes = mainmap::StageSizes(db());
    // The sizes are checked with fatal assertions because the indexes below rely on them.
    ASSERT_GE(sizes.size(), 3u);
    ASSERT_EQ(sizes[0], 5);
    ASSERT_GE(sizes[1], 3);
    const std::vector<int> ids = mainmap::Levels(db());
    OpenPicker();

    // The carousel opens on the current level's stage, its page centred.
    EXPECT_EQ(picker().index_, 1);
    EXPECT_EQ(page(1).stageTitle->text, "2. Rocky Road");
    const float screenMiddle = run.engine.input().screenSize.x / 2.0f;
    EXPECT_NEAR(run.ScreenRect("stage1").center().x, screenMiddle, 1.0f);
    // Neighbouring pages lie a page width and half a margin apart, with one full margin before the
    // first.
    for (int k = 0; k < static_cast<int>(picker().stageSections.size()); ++k)
        EXPECT_FLOAT_EQ(page(k).gameObject().GetComponent<engine::ui::RectTransform>()->anchoredPosition.x,
                        picker().margin + (StagePicker2::pageWidth + picker().margin / 2.0f) * k);

    // Stage 2: two solved, the third current, the rest locked; five a row.
    ASSERT_EQ(page(1).cells.size(), static_cast<std::size_t>(sizes[1]));
    for (int i = 0; i < sizes[1]; ++i) {
        SCOPED_TRACE(i);
        const LevelCellScript& cell = *page(1).cells[static_cast<std::size_t>(i)];
        // The first stage takes five ids, so cell i of the second stage holds id number 5 + i.
        EXPECT_EQ(cell.level_id, ids[static_cast<std::size_t>(5 + i)]);
        // Labels count from 1 again in each stage: the sixth level overall reads "1.".
        EXPECT_EQ(cell.levelLabel->text, std::to_string(i + 1) + ".");
        const glm::vec4 colour = i < 2    ? LevelCellScript::solvedColor
                                 : i == 2 ? LevelCellScript::currentColor
                                          : LevelCellScript::lockedColor;
        EXPECT_EQ(cell.buttonImage->color, colour);
        EXPECT_EQ(cell.status, i < 2    ? LevelCellScript::Status::Check
                               : i == 2 ? LevelCellScript::Status::Play
                                        : LevelCellScript::Status::Lock);
        EXPECT_EQ(cell.currentImage->activeSelf(), i == 2);
        EXPECT_EQ(cell.lockImage->activeSelf(), i > 2);
        const engine::ui::UIRect r = cell.gameObject().GetComponent<engine::ui::RectTransform>()->ScreenRect();
        // The cell of the first row in the same column serves as the reference: with five columns,
        // cell 7 is compared with cell 2. Screen y grows upwards, so a lower row has a smaller y.
        const engine::ui::UIRect first = page(1)
                                             .cells[static_cast<std::size_t>(i % StageScript::columns)]
                                             ->gameObject()
                                             .GetComponent<engine::ui::RectTransform>()
                                             ->ScreenRect();
        EXPECT_NEAR(r.center().x, first.center().x, 0.5f) << "columns line up";
        if (i >= StageScript::columns) {
            EXPECT_LT(r.center().y, first.center().y) << "later rows lie lower";
        }
    }
    EXPECT_FALSE(page(1).lockImage->activeSelf());
    EXPECT_TRUE(picker().IsStageUnlocked(0));
    EXPECT_TRUE(picker().IsStageUnlocked(1));
    EXPECT_FALSE(picker().IsStageUnlocked(2));
    EXPECT_TRUE(page(2).locked);
    EXPECT_TRUE(page(2).lockImage->activeSelf());
    // A locked stage shows its picture as a half-transparent black shape.
    EXPECT_EQ(page(2).illustration->color, glm::vec4(0.0f, 0.0f, 0.0f, 0.5f));

    // A locked cell opens nothing.
    testsupport::LogCapture log;
    // Id 8 is the second stage's fourth cell, 8 - 5 = 3, one past the current cell at index 2.
    run.Tap("level " + std::to_string(ids[8]));
    Frames(3);
    EXPECT_EQ(UIManager::state, GameState::stageView);
    EXPECT_TRUE(log.Contains("Level was locked"));
    // The tap must not have unlocked the level in the database either.
    EXPECT_EQ(db().GetOrCreateLevelStats(ids[8]).unlocked, 0);
}

TEST_F(Picker, ADragSnapsToAStageATapOpensItsLevelAndBackReturnsToThatStage) {
    Start(7);
    const std::vector<int> ids = mainmap::Levels(db());
    OpenPicker();
    // Measured on the screen because Drag works in screen pixels, not in the canvas's own units.
    const float pageOnScreen = run.ScreenRect("stage1").size().x;

    // A slow drag left by less than half a page falls back to the same page.
    Drag(-pageOnScreen * 0.3f, 60);
    // Each of the 60 steps covered 0.3 / 60 = 0.005 of a page, too slow to carry the carousel past
    // the middle. The frames here let the snap run out.
    Frames(40);
    EXPECT_EQ(picker().index_, 1);
    // At rest the position must equal its target exactly, with no remainder left to drift.
    EXPECT_FLOAT_EQ(picker().pos_x, picker().aimPosX);
    // A drag right by most of a page lands on the first stage, centred.
    Drag(pageOnScreen * 0.8f, 12);
    Frames(40);
    EXPECT_EQ(picker().index_, 0);
    EXPECT_NEAR(run.ScreenRect("stage0").center().x, run.engine.input().screenSize.x / 2.0f, 1.0f);
    ASSERT_NE(Cell(ids[3]), nullptr) << "the first stage's cells are built once it shows";
    EXPECT_TRUE(Cell(ids[3])->solved);

    run.Tap("level " + std::to_string(ids[3]));
    // The state alone is not enough to wait for: the level must also be built and its data
    // present, since the next check reads through that pointer.
    ASSERT_TRUE(run.RunUntil([this] {
        return UIManager::state == GameState::gameView && !run.game().buildRunning && run.game().levelData;
    }));
    EXPECT_EQ(run.game().levelData->level_id, ids[3]);
    EXPECT_FALSE(StageView::instance->isActive);
    EXPECT_EQ(player().LastLevelCellTappedId(), ids[3]);

    GameView::instance->BackButtonTapped();
    Frames(2);
    EXPECT_EQ(UIManager::state, GameState::stageView);
    EXPECT_TRUE(StageView::instance->isActive);
    EXPECT_EQ(picker().index_, 0) << "back on the stage it was opened from";
    ASSERT_NE(Cell(ids[3]), nullptr);
    // The tapped cell must be back at full scale when the stage is shown again.
    EXPECT_FLOAT_EQ(Cell(ids[3])->gameObject().GetComponent<engine::ui::RectTransform>()->scale.x, 1.0f);
}

TEST_F(Picker, ReleasingADragAtRestHalfwayBetweenTwoPagesSnapsToTheLowerOne) {
    Start(7);
    OpenPicker();
    StagePicker2& p = picker();
    // The distance from one page's resting position to the next.
    const float between = p.pageWidth + p.margin / 2.0f;
    // With no speed, the position alone decides the target.
    p.speedX = 0.0f;
    // The margins cancel out, which leaves minus half the page distance: an exact tie, which goes
    // to the lower page. One unit further tips it to the next.
    p.pos_x = p.margin - (p.margin + between * 0.5f);
    EXPECT_EQ(p.SnapTarget(), 0);
    p.pos_x -= 1.0f;
    EXPECT_EQ(p.SnapTarget(), 1);
    // Thrown: a fast flick from the first page carries on to the second.
    p.pos_x = 0.0f;
    // Multiplied by speedFactor this speed comes to minus one whole page distance, so a release at
    // the first page aims at the second. Moving on to later pages is negative in x.
    p.speedX = -between / p.speedFactor;
    EXPECT_EQ(p.SnapTarget(), 1);
    EXPECT_FLOAT_EQ(StagePicker2::ScrollDurationFor(400.0f), 0.4f);
    // Even a distance of zero gets 0.2, so a snap never has a duration of nothing.
    EXPECT_FLOAT_EQ(StagePicker2::ScrollDurationFor(0.0f), 0.2f);
}

TEST_F(Picker, PlayOpensTheCurrentLevelOrTheStageItsPlayerMustReachFirst) {
    Start(7);
    run.Tap("Button Play");
    ASSERT_TRUE(run.RunUntil([this] {
        return UIManager::state == GameState::gameView && !run.game().buildRunning && run.game().levelData;
    }));
    EXPECT_EQ(run.game().levelData->level_id, current);

    // A current level on a stage not reached yet: the picker, at that stage.
    const std::vector<int> ids = mainmap::Levels(db());
    // The first two stages hold 5 + 10 levels, so this index, 15, is the first level of the third
    // stage.
    const int sizes01 = mainmap::StageSizes(db())[0] + mainmap::StageSizes(db())[1];
    UIManager::StateDidChange(GameState::mainView);
    // Changes the current level without solving those before it, which leaves its stage locked.
    // Play must then open the picker at page index 2 instead of the level.
    player().level_id = ids[static_cast<std::size_t>(sizes01)];
    run.Tap("Button Play");
    Frames(2);
    EXPECT_EQ(UIManager::state, GameState::stageView);
    EXPECT_EQ(picker().index_, 2);
}
