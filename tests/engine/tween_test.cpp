/*
 * Checks the tween engine: values that move to a target over time, delayed calls and sequences of
 * steps. Starting a tween returns a handle through which the tests set the curve, delay or
 * completion callback, and which can also end the tween early. Tweens advance only while frames
 * run, by scaled time unless told otherwise. The tests mostly count completions and compare end
 * values exactly, and several check that no active tween is left.
 */
#include <gmock/gmock.h>

#include "EngineCoreFixture.h"
#include "engine/TweenEngine.h"
#include "support/TestSupport.h"

using enginetest::EngineTest;
using namespace engine;
using ::testing::ElementsAre;

namespace {

// A curve that overshoots near its end: an engine that stopped on the
// curve's last sample instead of the target would show it.
float Overshoot(float start, float end, float elapsed, float duration) {
    // A straight line that is 10% too steep: it passes the target at about 91% of the duration and
    // would reach 1.1 times the distance at the end.
    const float t = elapsed / duration;
    return start + (end - start) * t * 1.1f;
}

class TweenTest : public EngineTest {
public:
    TweenEngine& tweens = engine.tweens();
    GameObject* object = scene.CreateObject("o");
};

// The parent is moved and scaled, so the world target of Move differs from the local position that
// has to be stored. Durations such as 0.37 s aren't whole numbers of frames: the tween ends in
// frame 19, at 0.38 s, and must still land exactly on its target.
TEST_F(TweenTest, EachKindEndsExactlyOnItsTargetAndCompletesOnce) {
    GameObject* parent = scene.CreateObject("parent");
    parent->transform().setLocalPosition({1.0f, 2.0f, 0.0f});
    parent->transform().setLocalScale(glm::vec3(2.0f));
    object->SetParent(parent, false);
    float alpha = 1.0f;
    float value = 0.0f;
    int completions = 0;
    auto done = [&] { ++completions; };
    const glm::vec3 world{3.3f, -1.7f, 0.1f};
    const glm::vec3 local{0.7f, 0.3f, 0.0f};
    GameObject* other = scene.CreateObject("other");
    tweens.Move(*object, world, 0.37f).SetEase(Overshoot).SetOnComplete(done);
    tweens.MoveLocal(*other, local, 0.21f).SetEase(Overshoot).SetOnComplete(done);
    tweens.Scale(*other, glm::vec3(0.3f), 0.5f).SetOnComplete(done);
    tweens.Fade([&] { return alpha; }, [&](float a) { alpha = a; }, 0.15f, 0.3f).SetOnComplete(done);
    tweens.Value(0.0f, 9.9f, 0.33f, [&](float v) { value = v; }).SetEase(Overshoot).SetOnComplete(done);
    Frames(10);
    // After 10 frames, 0.2 s of the 0.3 s fade have passed, so alpha must lie strictly between its
    // two ends.
    EXPECT_LT(alpha, 1.0f);
    EXPECT_GT(alpha, 0.15f);
    Frames(40);
    EXPECT_EQ(object->transform().position(), world);
    EXPECT_EQ(other->transform().localPosition(), local);
    EXPECT_EQ(other->transform().localScale(), glm::vec3(0.3f));
    EXPECT_EQ(alpha, 0.15f);
    EXPECT_EQ(value, 9.9f);
    // One completion for each of the five tweens. The run lasts 1 s, twice as long as the longest
    // tween, so a repeated completion would show as a higher count.
    EXPECT_EQ(completions, 5);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

// The first call already includes the current frame, so elapsed starts at 0.02 instead of 0. With
// a duration of 0.1 s, the curve is asked at 0.02, 0.04, 0.06 and 0.08.
TEST_F(TweenTest, EaseReceivesStartEndElapsedAndDuration) {
    std::vector<float> elapsed;
    tweens.Value(2.0f, 4.0f, 0.1f, [](float) {}).SetEase([&](float s, float e, float t, float d) {
        EXPECT_EQ(s, 2.0f);
        EXPECT_EQ(e, 4.0f);
        EXPECT_EQ(d, 0.1f);
        elapsed.push_back(t);
        return s;
    });
    Frames(6);
    ASSERT_EQ(elapsed.size(), 4u); // the fifth frame ends it without the curve
    EXPECT_NEAR(elapsed[0], 0.02f, 1e-6f);
    EXPECT_NEAR(elapsed[3], 0.08f, 1e-6f);
}

// At half speed a frame adds 0.01 s, so the 0.1 s call comes at frame 10, and so does the tween
// with 0.06 s of delay plus 0.04 s of running. The scale is set after both were started, so it
// must be read as the frames run.
TEST_F(TweenTest, DelayedCallAndDelayFollowScaledTime) {
    std::vector<std::int64_t> frames;
    tweens.DelayedCall(0.1f, [&] { frames.push_back(Time::frameCount()); });
    tweens.Value(0.0f, 1.0f, 0.04f, [](float) {}).SetDelay(0.06f).SetOnComplete([&] {
        frames.push_back(Time::frameCount());
    });
    Time::setTimeScale(0.5f);
    Frames(30);
    EXPECT_THAT(frames, ElementsAre(10, 10));
}

// With a time scale of 0, a tween on scaled time would never advance. This one uses the unscaled
// 0.02 s per frame and ends in the fifth.
TEST_F(TweenTest, IgnoreTimeScaleRunsWhileTheGameIsStopped) {
    bool done = false;
    Time::setTimeScale(0.0f);
    tweens.Value(0.0f, 1.0f, 0.1f, [](float) {}).SetIgnoreTimeScale().SetOnComplete([&] { done = true; });
    Frames(5);
    EXPECT_TRUE(done);
}

// Covers three ways of ending a tween without its callback: by id, by object and by destroying the
// target. The 20 later frames last 0.4 s, longer than any of the tweens, so one that was still
// alive would have completed.
TEST_F(TweenTest, KilledTweensStopWithoutCompleting) {
    int completions = 0;
    auto done = [&] { ++completions; };
    GameObject* other = scene.CreateObject("other");
    TweenHandle byId = tweens.Value(0.0f, 1.0f, 0.2f, [](float) {}).SetOnComplete(done);
    tweens.Move(*object, glm::vec3(5.0f), 0.2f).SetOnComplete(done);
    tweens.Scale(*object, glm::vec3(5.0f), 0.2f).SetOnComplete(done);
    tweens.Move(*other, glm::vec3(1.0f), 0.2f).SetOnComplete(done);
    Frames(2);
    tweens.Kill(byId.id());
    EXPECT_FALSE(byId.running());
    // Returns how many tweens were ended: the Move and the Scale on this object, but not the one
    // on the other object.
    EXPECT_EQ(tweens.Kill(*object), 2);
    scene.Destroy(other);
    const glm::vec3 at = object->transform().position();
    Frames(20);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(object->transform().position(), at);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

// Kill(true) applies the end value and runs the callback, although only 0.02 s of the 1 s have
// passed. The second call finds a finished tween and must not complete it again.
TEST_F(TweenTest, KillWithCompleteJumpsToTheEnd) {
    int completions = 0;
    TweenHandle h = tweens.MoveLocal(*object, {1.0f, 0.0f, 0.0f}, 1.0f).SetOnComplete([&] { ++completions; });
    Frames(1);
    h.Kill(true);
    h.Kill(true);
    Frames(1);
    EXPECT_EQ(object->transform().localPosition(), glm::vec3(1.0f, 0.0f, 0.0f));
    EXPECT_EQ(completions, 1);
}

// By frames: the first move takes 1 to 5, the delay 6 to 10, then the callback runs and the second
// move takes 11 to 15. Both moves are created up front, so the second must read its start when its
// turn comes; a start taken at creation would make x run from 0 again.
TEST_F(TweenTest, SequenceRunsStepsInOrderFromWhereThePreviousEnded) {
    std::vector<std::string> order;
    TweenSequence seq = tweens.Sequence();
    seq.Append(tweens.MoveLocal(*object, {1.0f, 0.0f, 0.0f}, 0.1f).SetOnComplete([&] { order.push_back("move1"); }))
        .AppendDelay(0.1f)
        .AppendCallback([&] { order.push_back("call"); })
        .Append(tweens.MoveLocal(*object, {1.0f, 1.0f, 0.0f}, 0.1f).SetOnComplete([&] { order.push_back("move2"); }));
    // The sequence has a completion of its own, which must come after that of its last step.
    seq.handle().SetOnComplete([&] { order.push_back("sequence"); });
    Frames(5);
    EXPECT_THAT(order, ElementsAre("move1"));
    EXPECT_EQ(object->transform().localPosition(), glm::vec3(1.0f, 0.0f, 0.0f));
    Frames(7);
    EXPECT_THAT(order, ElementsAre("move1", "call"));
    // The second move started at x = 1: x stays put while y moves.
    EXPECT_EQ(object->transform().localPosition().x, 1.0f);
    EXPECT_GT(object->transform().localPosition().y, 0.0f);
    Frames(5);
    EXPECT_THAT(order, ElementsAre("move1", "call", "move2", "sequence"));
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

// Fills every slot, then asks for more. The extra call would add 1000, so the final count would
// reveal it if it ever ran.
TEST_F(TweenTest, RunningOutOfSlotsIsLoggedAndHarmless) {
    testsupport::LogCapture logs;
    int completions = 0;
    for (std::size_t i = 0; i < TweenEngine::kCapacity; ++i)
        ASSERT_TRUE(tweens.DelayedCall(0.1f, [&] { ++completions; }));
    TweenHandle extra = tweens.DelayedCall(0.1f, [&] { completions += 1000; });
    EXPECT_FALSE(extra);
    // The chain also shows that the setters return a usable handle even when there is no tween
    // behind it.
    extra.SetDelay(1.0f).SetOnComplete([] {}).Kill(); // a dead handle ignores everything
    tweens.Value(0.0f, 1.0f, 1.0f, [](float) {});
    EXPECT_EQ(logs.Count("tween slots"), 1); // reported once, not per attempt
    Frames(6);
    EXPECT_EQ(completions, static_cast<int>(TweenEngine::kCapacity));
    EXPECT_TRUE(tweens.DelayedCall(0.1f, [] {})); // slots came back
}

TEST_F(TweenTest, ACompletionMayStartTheNextTween) {
    int chained = 0;
    // The function hands itself on as the next completion, so it captures by reference and has to
    // outlive the tweens it starts. Each tween of 0.04 s takes two frames, so the count reaches 1,
    // 2 and 3 at frames 2, 4 and 6, and at 3 no new tween is started.
    std::function<void()> again = [&] {
        if (++chained < 3) tweens.Value(0.0f, 1.0f, 0.04f, [](float) {}).SetOnComplete(again);
    };
    tweens.Value(0.0f, 1.0f, 0.04f, [](float) {}).SetOnComplete(again);
    Frames(2);
    EXPECT_EQ(chained, 1); // the new tween waits for the next frame
    Frames(4);
    EXPECT_EQ(chained, 3);
}

} // namespace
