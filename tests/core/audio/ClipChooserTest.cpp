/*
 * Tests the random choice of the next clip: a valid index that avoids the current clip whenever
 * the list offers another, or -1 for an empty list. Choices draw from SoundRandom's static stream,
 * so tests seed it first to get repeatable results. That stream has to stay separate from
 * GJRandom.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GJRandom.h"
#include "core/audio/ClipChooser.h"
#include "core/audio/SoundRandom.h"

namespace {

struct ChoiceCase {
    std::vector<std::string> clips;
    std::string current;
    bool currentMayRepeat; // only when nothing else is in the list
};

class ClipChooserTest : public ::testing::TestWithParam<ChoiceCase> {};

} // namespace

TEST_P(ClipChooserTest, NeverRepeatsTheCurrentClipWhileAnotherExists) {
    const ChoiceCase c = GetParam();
    SoundRandom::SetSeed(1234);
    for (int i = 0; i < 300; ++i) {
        // Clips are compared by name, not by index: in a, a, a, b with "a" current, only index 3
        // is allowed.
        const int pick = ClipChooser::Choose(c.clips, c.current);
        ASSERT_GE(pick, 0);
        ASSERT_LT(pick, static_cast<int>(c.clips.size()));
        if (!c.currentMayRepeat) {
            ASSERT_NE(c.clips[static_cast<std::size_t>(pick)], c.current);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Lists, ClipChooserTest,
                         ::testing::Values(ChoiceCase{{"a", "b", "c"}, "a", false}, ChoiceCase{{"a", "b"}, "b", false},
                                           ChoiceCase{{"a", "a", "a", "b"}, "a", false},
                                           ChoiceCase{{"a", "b", "c"}, "", false},
                                           // Every entry is the current clip: it must end, and plays that clip.
                                           ChoiceCase{{"a", "a", "a"}, "a", true}, ChoiceCase{{"a"}, "a", true},
                                           ChoiceCase{{"a"}, "", false}));

TEST(ClipChooserTest, EmptyListChoosesNothingAndDrawsNothing) {
    SoundRandom::SetSeed(9);
    EXPECT_EQ(ClipChooser::Choose({}, "a"), -1);
    // Replaying the seed gives the same first number only if the call on the empty list took
    // nothing from the stream.
    const int next = SoundRandom::Range(0, 1000);
    SoundRandom::SetSeed(9);
    EXPECT_EQ(SoundRandom::Range(0, 1000), next);
}

TEST(ClipChooserTest, ReachesEveryOtherClip) {
    SoundRandom::SetSeed(5);
    const std::vector<std::string> clips{"a", "b", "c", "d"};
    std::vector<int> seen(clips.size(), 0);
    // The list is not empty, so the result is never -1 and is a valid index for the counter.
    for (int i = 0; i < 400; ++i) ++seen[static_cast<std::size_t>(ClipChooser::Choose(clips, "c"))];
    EXPECT_GT(seen[0], 0);
    EXPECT_GT(seen[1], 0);
    EXPECT_EQ(seen[2], 0);
    EXPECT_GT(seen[3], 0);
}

TEST(ClipChooserTest, SoundDrawsLeaveTheLevelStreamAlone) {
    GJRandom::SetSeed(1046);
    const int expected = GJRandom::NextInt();
    // Both generators get the same seed, and a hundred sound choices run before the level number
    // is drawn. If they shared state, those draws would move the level stream on and change the
    // number.
    GJRandom::SetSeed(1046);
    SoundRandom::SetSeed(1046);
    for (int i = 0; i < 100; ++i) ClipChooser::Choose({"a", "b", "c"}, i % 2 ? "a" : "b");
    EXPECT_EQ(GJRandom::NextInt(), expected);
}
