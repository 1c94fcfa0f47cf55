/*
 * Checks the guided first level, where a hand shows the finger path to trace while the level waits
 * paused. The fixture stores the same solution for two levels and marks one as the first, so
 * differences between them come from the guidance and not from the data. Tests move time one
 * physics step at a time and either send touches through the input or call the SolutionDriver
 * directly. Progress shows in the cursor's section and drag index and in the hand's position,
 * state and pressed flag.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/solution/RecordingMarker.h"
#include "core/solution/SolutionScript.h"
#include "core/solution/TutorialHand.h"
#include "core/terrain/TouchHandler.h"
#include "engine/render/Camera.h"
#include "level/solution/SolutionDriver.h"
#include "screens/TutorialManager.h"
#include "tests/level/RuntimeFixture.h"

namespace {

constexpr int kFirst = 1046;
constexpr int kOther = 1050;
// Four drag points, two units apart along y = 40.
const std::vector<float> kPathX = {10.0f, 12.0f, 14.0f, 16.0f};
// The hand's x while it is parked out of sight.
constexpr float kAway = -1000.0f;

// A finger part to trace first, then the steps that follow it.
Solution GuidedSolution() {
    Solution solution;
    SolutionSection trace;
    // The first section has a path and no playback frames; the second has one frame and no path.
    // Finishing the trace therefore leads into a short playback.
    for (float x : kPathX) trace.dragList.push_back(DragPos(glm::vec2(x, 40.0f)));
    solution.sectionList.push_back(trace);
    SolutionPlayback entry;
    entry.item = PlaybackItem::obstacle;
    solution.sectionList.push_back({{SolutionPlaybackFrame{{entry}}}, {}});
    return solution;
}

class GuidedLevel : public ::testing::Test, public RuntimeFixture {
public:
    GuidedLevel() {
        store.firstLevel = kFirst;
        store.solutions[kFirst] = GuidedSolution();
        // The other level has a solution too, so having one cannot be what starts the guidance.
        store.solutions[kOther] = GuidedSolution();
        engine::GameObject* arrow = engine.scene().CreateObject("SolutionArrow");
        game->solutions().player.solutionArrow = arrow->AddComponent<SolutionScript>();
    }

    TutorialHand& Hand() { return *game->tutHand; }
    HandGuidance& Guidance() { return game->solutions().player.guidance; }
    // One physics step per frame.
    void Step() { RunFrames(1); }
    // The hand's x on each of the next `steps` physics steps.
    std::vector<float> Walk(int steps) {
        std::vector<float> xs;
        for (int i = 0; i < steps; ++i) {
            // Steps first and samples afterwards, so the first value is the hand's place after one
            // step.
            Step();
            xs.push_back(Hand().Position().x);
        }
        return xs;
    }
    // For tests where only the phase matters: the screen point is fixed and needs no camera.
    void Finger(engine::TouchPhase phase) { engine.input().SetTouches({{1, {5.0f, 5.0f}, {0.0f, 0.0f}, phase}}); }
    // A finger on the level at a world point, through a camera over the cave.
    void FingerAt(glm::vec2 world, engine::TouchPhase phase) {
        // Made on first use and kept. The mapping needs it before a world point can be turned into
        // a screen point.
        if (!camera_) {
            engine::GameObject* cameraObject = engine.scene().CreateObject("Main Camera");
            cameraObject->tag = "MainCamera";
            camera_ = cameraObject->AddComponent<engine::Camera>();
            cameraObject->transform().setPosition({20.0f, 40.0f, -80.0f});
            game->mapping().SetCamera(camera_);
        }
        engine.input().SetTouches({{1, game->mapping().WorldToScreen(world), {0.0f, 0.0f}, phase}});
    }
    void Lift() { engine.input().SetTouches({}); }
    engine::Camera* camera_ = nullptr;
};

} // namespace

TEST_F(GuidedLevel, StartsPausedWithTheHandOnThePathAndNoDottedPath) {
    Play(WithMiners(1, 0, kFirst));
    EXPECT_TRUE(game->physicsPaused);
    EXPECT_TRUE(game->isPlayingSolution);
    EXPECT_TRUE(Guidance().solutionDragTut);
    EXPECT_EQ(game->solutions().player.cursor.solutionSectionIndex, 0);
    EXPECT_EQ(Hand().State(), "hand");
    const glm::vec3 at = Hand().Position();
    EXPECT_FLOAT_EQ(at.y, 40.0f);
    // The frames run by Play may already have moved the hand along, so any point of the path will
    // do.
    EXPECT_NE(std::find(kPathX.begin(), kPathX.end(), at.x), kPathX.end()) << at.x;
    const SolutionScript& arrow = *game->solutions().player.solutionArrow;
    // The dotted path belongs to ordinary hints and must not have been started.
    EXPECT_EQ(arrow.lastDragIndex, -1);
    EXPECT_TRUE(arrow.dots.empty());
    EXPECT_FALSE(game->isShowingSolution);
}

TEST_F(GuidedLevel, OtherLevelsAndTheEditorAreNotGuided) {
    Play(WithMiners(1, 0, kOther));
    EXPECT_FALSE(game->physicsPaused);
    EXPECT_FALSE(game->isPlayingSolution);
    EXPECT_FALSE(Guidance().solutionDragTut);
    // Now the right level without its solution, so the two conditions for guidance are tested
    // apart.
    store.solutions.erase(kFirst);
    Play(WithMiners(1, 0, kFirst));
    EXPECT_FALSE(game->isPlayingSolution) << "no stored solution, nothing to guide";
}

TEST_F(GuidedLevel, TheHandWalksOnePointPerTwoStepsAndRestsTwentyTwoAtTheEnd) {
    Play(WithMiners(1, 0, kFirst));
    // Restarts the walk, so the steps already taken during Play do not shift the sequence compared
    // below.
    Guidance().Begin();
    Hand().MoveTo(TutorialHand::away);
    const std::vector<float> xs = Walk(29);
    // The walk leaves point 0 at once, so 12 is the first x seen. Three points of two steps make
    // 6, the rest adds 22, and one more step shows the walk starting over: 29 in all.
    std::vector<float> expected = {12, 12, 14, 14, 16, 16};
    expected.insert(expected.end(), HandGuidance::restAtEnd, kAway);
    expected.push_back(12);
    EXPECT_EQ(xs, expected);
}

TEST_F(GuidedLevel, ATouchHidesTheHandForTwelveStepsThenItStartsFromTheTracedPoint) {
    Play(WithMiners(1, 0, kFirst));
    Guidance().Begin();
    // Brings the hand to x = 14, in plain sight, so that hiding it is a visible change.
    Walk(3);
    // Near the path's start, not yet along it.
    FingerAt({8.0f, 40.0f}, engine::TouchPhase::Began);
    Step();
    EXPECT_EQ(Hand().Position().x, kAway);
    Lift();
    const std::vector<float> xs = Walk(12);
    // The step that saw the touch is the first of the twelve hidden ones, so eleven remain here.
    // Nothing was traced, so the hand then heads from point 0 to x = 12, not on from 14 where it
    // was.
    std::vector<float> expected(HandGuidance::restAfterTouch - 1, kAway);
    expected.push_back(12);
    EXPECT_EQ(xs, expected);
}

TEST_F(GuidedLevel, TheFirstTouchResumesPhysicsOnlyOnTheGuidedLevel) {
    const struct {
        int level;
        bool resumes;
    } cases[] = {{kFirst, true}, {kOther, false}};
    for (const auto& c : cases) {
        Play(WithMiners(1, 0, c.level));
        if (c.level == kOther) {
            // A hint waiting on its paused level.
            game->solutions().player.BeginPlayback(GuidedSolution());
            // The playback needs a frame to start; only then is the level paused as if by hand.
            Step();
            game->PausePhysics();
        }
        ASSERT_TRUE(game->physicsPaused);
        // Both levels are now paused with a solution playing, so only the level itself can explain
        // the different result.
        ASSERT_TRUE(game->isPlayingSolution);
        Finger(engine::TouchPhase::Began);
        Step();
        Lift();
        EXPECT_EQ(game->physicsPaused, !c.resumes) << c.level;
    }
}

TEST_F(GuidedLevel, TheDialogOfTheFirstTutorialStepComesBeforeTheHand) {
    const struct {
        FtueStepsEnum step;
        bool dialogOff;
        bool dialog, hand;
    } cases[] = {
        {FtueStepsEnum::Step0, false, false, false}, {FtueStepsEnum::Step1, false, true, false},
        {FtueStepsEnum::Step1, true, false, true},   {FtueStepsEnum::Step2, false, false, true},
        {FtueStepsEnum::Last, false, false, true},
    };
    for (const auto& c : cases) {
        // Step and manager are set up before Play, because the start of the level decides whether
        // the dialog or the hand comes first.
        player.SetFtueLevel(static_cast<int>(c.step));
        engine::GameObject* object = engine.scene().CreateObject("TutorialManager");
        auto* tutorial = object->AddComponent<TutorialManager>(&player);
        Guidance().disableFtueLevel1Dialog = c.dialogOff;
        Play(WithMiners(1, 0, kFirst));
        const std::string label = FtueStepName(static_cast<int>(c.step)) + (c.dialogOff ? " dialog off" : "");
        EXPECT_EQ(tutorial->isTutorialDisplaying, c.dialog) << label;
        EXPECT_EQ(Hand().State() == "hand", c.hand) << label;
        if (c.dialog) {
            // Both lines read, the step moves on and the hand follows.
            tutorial->dialogCloseCallback();
            tutorial->dialogCloseCallback();
            EXPECT_EQ(tutorial->currentFtueLevel, FtueStepsEnum::Step2);
            // Within one walk of the path, rest included.
            Walk(HandGuidance::restAtEnd + HandGuidance::stepsPerPoint * static_cast<int>(kPathX.size()));
            EXPECT_EQ(Hand().State(), "hand") << label;
        }
        // Each row makes its own manager, so this one is destroyed and a frame run before the next
        // is added.
        engine.scene().Destroy(object);
        RunFrames(1);
    }
}

TEST_F(GuidedLevel, TracingThePathCutsItPressesTheHandAndMovesOn) {
    LevelData sandy = WithMiners(1, 0, kFirst);
    // Filled throughout, so that tracing has something to remove; the pressed hand depends on
    // that.
    sandy.soilItems.assign(sandy.soilItems.size(), 1);
    Play(sandy);
    SolutionDriver& driver = game->solutions();
    driver.ResumeGuidedLevel();
    EXPECT_FALSE(game->physicsPaused);
    driver.TouchMoved({kPathX[0], 40.0f});
    EXPECT_TRUE(Hand().Pressed()) << "the first segment removed sand";
    // Starts again at the first point, which was already touched. Repeating it must not upset the
    // trace.
    for (float x : kPathX) driver.TouchMoved({x, 40.0f});
    // Checked before the lift, because lifting early would leave the section where it is.
    ASSERT_TRUE(driver.player.cursor.DragComplete());
    driver.TouchEnded();
    EXPECT_EQ(driver.player.cursor.solutionSectionIndex, 1);
    // Enough steps for the single frame of the second section and for the playback to end.
    Walk(3);
    EXPECT_FALSE(game->isPlayingSolution) << "the last section played to its end";
}

TEST_F(GuidedLevel, ALiftAtTheEndOfTheLastPathEndsTheGuidedPlayback) {
    Solution single = GuidedSolution();
    // Without the playback section the path is the last one, so the lift itself must end the
    // playback. No steps are run before the check.
    single.sectionList.pop_back();
    store.solutions[kFirst] = single;
    Play(WithMiners(1, 0, kFirst));
    SolutionDriver& driver = game->solutions();
    for (float x : kPathX) driver.TouchMoved({x, 40.0f});
    driver.TouchEnded();
    EXPECT_FALSE(game->isPlayingSolution);
}

TEST_F(GuidedLevel, CleanupHidesTheHandAndMovesTheMarkerAway) {
    Play(WithMiners(1, 0, kFirst));
    Hand().SetPressed(true);
    ASSERT_TRUE(Hand().Visible());
    // Hand and marker are both put in a state that cleanup has to undo; otherwise the checks could
    // pass with nothing done.
    game->marker->transform().setPosition({12.0f, 30.0f, 0.0f});
    game->CleanupLevel();
    EXPECT_EQ(Hand().State(), "Hidden");
    EXPECT_FALSE(Hand().Pressed());
    EXPECT_EQ(game->marker->transform().position(), RecordingMarker::away);
}

TEST_F(GuidedLevel, TheMarkerFollowsTheFingerInsideTheDiggableAreaWhileRecording) {
    engine::GameObject* cameraObject = engine.scene().CreateObject("Main Camera");
    cameraObject->tag = "MainCamera";
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    cameraObject->transform().setPosition({20.0f, 40.0f, -80.0f});
    game->mapping().SetCamera(camera);
    Play(WithMiners(1, 0, kOther));
    game->solutions().recorder.BeginRecording();
    // Left of the area and above it: (-5, 90) must be brought to the nearest allowed point, (0,
    // 76). The tolerance below absorbs the trip through screen coordinates.
    const glm::vec2 outside = game->mapping().WorldToScreen({-5.0f, 90.0f});
    engine.input().SetTouches({{1, outside, {0.0f, 0.0f}, engine::TouchPhase::Stationary}});
    Step();
    const glm::vec3 at = game->marker->transform().position();
    EXPECT_NEAR(at.x, 0.0f, 1e-2f);
    EXPECT_NEAR(at.y, 76.0f, 1e-2f);
    Lift();
    game->solutions().recorder.EndRecordSolution(true);
    EXPECT_EQ(game->marker->transform().position(), RecordingMarker::away);
}

TEST_F(GuidedLevel, AFingerAwayFromThePathDigsNothingAndTheHandTapsWhereToStart) {
    Play(WithMiners(1, 0, kFirst));
    Guidance().Begin();
    Walk(3);
    // Far from the path, which runs from x = 10 to 16 at y = 40.
    FingerAt({30.0f, 20.0f}, engine::TouchPhase::Began);
    Step();
    FingerAt({31.0f, 20.0f}, engine::TouchPhase::Moved);
    std::vector<bool> pressed;
    // Two tap periods, so both the pressed and the released phase should be seen.
    for (int i = 0; i < 2 * HandGuidance::offPathTapSteps; ++i) {
        Step();
        ASSERT_TRUE(Hand().Visible());
        EXPECT_FLOAT_EQ(Hand().Position().x, kPathX[0]) << "on the point the finger must start from";
        pressed.push_back(Hand().Pressed());
    }
    EXPECT_EQ(game->solutions().player.cursor.solutionDragIndex, 0) << "nothing of the path is traced";
    EXPECT_NE(std::find(pressed.begin(), pressed.end(), true), pressed.end()) << "the hand taps";
    EXPECT_NE(std::find(pressed.begin(), pressed.end(), false), pressed.end());
    // The finger never lifted: sliding onto the first point is enough to count as being on the
    // path.
    FingerAt({10.0f, 40.0f}, engine::TouchPhase::Moved);
    Step();
    EXPECT_EQ(Hand().Position().x, kAway) << "on the path the hand keeps out of the finger's way";
}
