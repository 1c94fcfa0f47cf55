#include <gmock/gmock.h>

#include <glm/geometric.hpp>

#include "support/TestSupport.h"
#include "tests/miners/pathfinding/LevelFixture.h"

using namespace minertest;

namespace {

// A corridor on y = 0 under a rock floor (top y = 20) with a shaft at x 8..12
// and a ladder in it; the exit stands on the upper floor.
class CorridorWithLadder : public MinerLevel {
public:
    static constexpr float kLadderX = 10.0f;
    engine::GameObject* ladder = nullptr;

    void Build(float exitX, int ladderWay = 0) {
        Floor();
        Block(-40.0f, 15.0f, 8.0f, 20.0f);
        Block(12.0f, 15.0f, 40.0f, 20.0f);
        ladder = Ladder(kLadderX, 0.0f, 21.0f, ladderWay);
        exitObject = &Exit(exitX, 20.0f)->gameObject();
    }
    glm::vec2 ExitPos() const { return glm::vec2(exitObject->transform().position()); }

    // Runs frames until the search ends; true when it found a path.
    bool Search(MinerScript& m, float frameSeconds = 0.02f, int maxFrames = 400) {
        const std::int64_t start = engine::Time::fixedStepCount();
        m.ExecutePathFinder(m.Position() + glm::vec2(0.0f, 1.5f), false);
        for (int i = 0; i < maxFrames && !Paths(m).ScoutList().empty(); ++i) engine.Frame(frameSeconds);
        searchSteps = engine::Time::fixedStepCount() - start;
        return Paths(m).FoundPath().has_value();
    }
    std::int64_t searchSteps = 0;

    engine::GameObject* exitObject = nullptr;
};

TEST_F(CorridorWithLadder, AfterADigTheMinerFindsAPathUpTheLadderToTheExit) {
    Build(25.0f);
    MinerScript* m = Spawn(0.0f, 0.0f);
    ASSERT_TRUE(Search(*m));
    const auto& path = PathOf(*m);
    ASSERT_GE(path.size(), 2u);
    EXPECT_EQ(path.back(), ExitPos());
    // The way leads up the ladder: a point at its foot, then one above its top.
    EXPECT_NEAR(path[0].x, kLadderX, 0.01f);
    EXPECT_LT(path[0].y, 5.0f);
    EXPECT_GT(path[1].y, 21.0f);
    EXPECT_TRUE(Paths(*m).ScoutList().empty());
}

TEST_F(CorridorWithLadder, WithoutAWayToTheExitTheSearchEndsWithoutPathAndScouts) {
    Build(25.0f);
    Block(4.5f, 0.0f, 6.0f, 15.0f); // a wall between the miner and the ladder
    MinerScript* m = Spawn(0.0f, 0.0f);
    EXPECT_FALSE(Search(*m));
    EXPECT_TRUE(Paths(*m).ScoutList().empty());
}

// Headless runs take one physics step per frame; a window at 60 frames per
// second takes none in some frames, and fast forward takes three in one.
// Scouts count physics steps, so the search takes as many steps either way.
class FrameRates : public CorridorWithLadder, public ::testing::WithParamInterface<float> {};

TEST_P(FrameRates, TheSearchTakesTheSamePhysicsStepsAtAnyFrameRate) {
    Build(25.0f);
    MinerScript* a = Spawn(0.0f, 0.0f);
    a->rigidBody->setBodyType(engine::RigidbodyType2D::Kinematic);
    ASSERT_TRUE(Search(*a, 0.02f));
    const std::vector<glm::vec2> headless = PathOf(*a);
    const std::int64_t headlessSteps = searchSteps;

    MinerScript* b = Spawn(0.0f, 0.0f, 1.0f, false, 1);
    b->rigidBody->setBodyType(engine::RigidbodyType2D::Kinematic);
    ASSERT_TRUE(Search(*b, GetParam(), 1200));
    EXPECT_EQ(PathOf(*b), headless);
    // A frame may run a step or two beyond the one that found the exit.
    EXPECT_NEAR(static_cast<double>(searchSteps), static_cast<double>(headlessSteps), 2.0);
}

INSTANTIATE_TEST_SUITE_P(Windowed, FrameRates, ::testing::Values(1.0f / 60.0f, 1.0f / 30.0f, 0.06f));

TEST_F(CorridorWithLadder, AKnownPathRefusesANewSearchUnlessForced) {
    Build(25.0f);
    MinerScript* m = Spawn(0.0f, 0.0f);
    ASSERT_TRUE(Search(*m));
    const std::vector<glm::vec2> before = PathOf(*m);
    m->ExecutePathFinder(m->Position(), false);
    EXPECT_TRUE(Paths(*m).ScoutList().empty());
    EXPECT_EQ(PathOf(*m), before);
    m->ExecutePathFinder(m->Position(), true);
    EXPECT_FALSE(Paths(*m).FoundPath().has_value());
    EXPECT_FALSE(Paths(*m).ScoutList().empty());
}

TEST_F(CorridorWithLadder, AClimbingMinerSendsOnlyTheVerticalScouts) {
    Build(25.0f);
    MinerScript* m = Spawn(0.0f, 0.0f);
    m->state = MinerState::climbing;
    m->ExecutePathFinder(m->Position(), false);
    ASSERT_EQ(Paths(*m).ScoutList().size(), 2u);
    for (const auto& s : Paths(*m).ScoutList()) EXPECT_EQ(s->dir.x, 0.0f);
}

// Path points are consumed as the miner reaches them.
struct ReachCase {
    const char* name;
    int pointNear; // index of the point the miner is moved next to, -1 none
    std::size_t left;
    bool answer;
};

class PathProgress : public CorridorWithLadder, public ::testing::WithParamInterface<ReachCase> {};

TEST_P(PathProgress, APointWithinFourUnitsIsConsumed) {
    const ReachCase& c = GetParam();
    Build(25.0f);
    MinerScript* m = Spawn(0.0f, 0.0f);
    m->rigidBody->setBodyType(engine::RigidbodyType2D::Kinematic);
    ASSERT_TRUE(Search(*m));
    const std::vector<glm::vec2> path = PathOf(*m);
    ASSERT_EQ(path.size(), 3u);
    if (c.pointNear >= 0)
        m->rigidBody->setPosition(path[static_cast<std::size_t>(c.pointNear)] + glm::vec2(3.9f, 0.0f));
    EXPECT_EQ(m->pathFinder->CheckPathFinder(), c.answer);
    EXPECT_EQ(PathOf(*m).size(), c.left);
}

INSTANTIATE_TEST_SUITE_P(Cases, PathProgress,
                         ::testing::Values(ReachCase{"far", -1, 3u, true}, ReachCase{"first", 0, 2u, true},
                                           ReachCase{"second", 1, 1u, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CorridorWithLadder, ReachingTheLastPointEmptiesThePathAndAnswersFalse) {
    Build(25.0f);
    MinerScript* m = Spawn(0.0f, 0.0f);
    m->rigidBody->setBodyType(engine::RigidbodyType2D::Kinematic);
    ASSERT_TRUE(Search(*m));
    m->rigidBody->setPosition(PathOf(*m)[1]);
    ASSERT_TRUE(m->pathFinder->CheckPathFinder());
    ASSERT_EQ(PathOf(*m).size(), 1u);
    m->rigidBody->setPosition(ExitPos());
    EXPECT_FALSE(m->pathFinder->CheckPathFinder());
    EXPECT_TRUE(PathOf(*m).empty());
}

TEST_F(CorridorWithLadder, MonstersAndPlaybackMinersNeverUsePaths) {
    Build(25.0f);
    MinerScript* monster = Spawn(0.0f, 0.0f, 1.0f, true);
    monster->rigidBody->setBodyType(engine::RigidbodyType2D::Kinematic);
    ASSERT_TRUE(Search(*monster)); // monsters search like miners
    EXPECT_FALSE(monster->pathFinder->CheckPathFinder());

    MinerScript* player = Spawn(0.0f, 0.0f, 1.0f, false, 1);
    player->rigidBody->setBodyType(engine::RigidbodyType2D::Kinematic);
    ASSERT_TRUE(Search(*player));
    player->isPlayingSolution = true;
    EXPECT_FALSE(player->pathFinder->CheckPathFinder());
    EXPECT_EQ(PathOf(*player).size(), 3u);
}

TEST_F(CorridorWithLadder, ScoutsBeyondGenerationTenAreNotCreated) {
    Build(25.0f);
    MinerScript* m = Spawn(0.0f, 0.0f);
    testsupport::LogCapture log;
    Paths(*m).CreateScout({0.0f, 2.0f}, {1.0f, 0.0f}, nullptr, 11, nullptr, 0.0f);
    EXPECT_TRUE(Paths(*m).ScoutList().empty());
    EXPECT_TRUE(log.Contains("Give up path-finder, depth=11"));
    Paths(*m).CreateScout({0.0f, 2.0f}, {1.0f, 0.0f}, nullptr, 10, nullptr, 0.0f);
    EXPECT_EQ(Paths(*m).ScoutList().size(), 1u);
}

TEST_F(CorridorWithLadder, AScoutIsNotCreatedWithinThreeUnitsOfAnAncestor) {
    Build(25.0f);
    MinerScript* m = Spawn(0.0f, 0.0f);
    PathFinder& p = Paths(*m);
    p.CreateScout({0.0f, 2.0f}, {1.0f, 0.0f}, nullptr, 0, nullptr, 0.0f);
    ScoutScript* root = p.ScoutList()[0].get();
    p.CreateScout({5.0f, 2.0f}, {1.0f, 0.0f}, root, 1, nullptr, 0.0f);
    ScoutScript* child = p.ScoutList()[1].get();
    // The parent itself does not count; the grandparent does.
    p.CreateScout({6.0f, 2.0f}, {1.0f, 0.0f}, child, 2, nullptr, 0.0f);
    EXPECT_EQ(p.ScoutList().size(), 3u);
    p.CreateScout({2.0f, 2.0f}, {1.0f, 0.0f}, child, 2, nullptr, 0.0f);
    EXPECT_EQ(p.ScoutList().size(), 3u);
}

} // namespace
