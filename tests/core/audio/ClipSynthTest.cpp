/*
 * Renders the game's sound recipes to 16-bit samples and checks length, loudness, clip ends and
 * repeatability, then checks that the library can find the results by name or by group. Most
 * checks walk the full recipe list, so a new recipe is covered without a new test; SCOPED_TRACE
 * names the one that failed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/audio/ClipLibrary.h"
#include "core/audio/ClipRecipes.h"
#include "core/audio/ClipSynth.h"

namespace {

// Samples are widened to int before abs, as -32768 has no positive counterpart in 16 bits. An
// empty clip has peak 0.
int Peak(const platform::AudioClip& clip) {
    int peak = 0;
    for (std::int16_t s : clip.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak;
}

} // namespace

TEST(ClipSynthTest, EveryRecipeHasItsLengthAndStaysBelowFullScale) {
    for (const ClipRecipe& recipe : ClipRecipes::All()) {
        SCOPED_TRACE(recipe.name);
        const platform::AudioClip clip = ClipSynth::Render(recipe, ClipLibrary::kSampleRate);
        const auto expected = static_cast<std::size_t>(std::lround(recipe.seconds * ClipLibrary::kSampleRate));
        EXPECT_EQ(clip.samples.size(), expected);
        const int peak = Peak(clip);
        // The loudest sample must lie within 5 percent below the recipe's peak. For a peak of 0.5
        // that means above 15564 and at most 16384.
        EXPECT_LE(peak, static_cast<int>(std::ceil(recipe.peak * 32767.0f)));
        EXPECT_GT(peak, static_cast<int>(recipe.peak * 32767.0f * 0.95f)) << "normalised to its peak, not silent";
        EXPECT_NE(clip.samples.front(), -32768);
    }
}

TEST(ClipSynthTest, OneShotsEndInSilenceAndLoopsJoinWithoutAClick) {
    for (const ClipRecipe& recipe : ClipRecipes::All()) {
        SCOPED_TRACE(recipe.name);
        const platform::AudioClip clip = ClipSynth::Render(recipe, ClipLibrary::kSampleRate);
        if (recipe.loop) {
            // A loop jumps from its last sample to its first, so a large difference between the
            // two would be heard as a click. A one-shot only has to end near zero.
            const int seam = std::abs(clip.samples.back() - clip.samples.front());
            EXPECT_LT(seam, 8000);
        } else {
            EXPECT_LT(std::abs(static_cast<int>(clip.samples.back())), 200);
        }
    }
}

TEST(ClipSynthTest, SameRecipeGivesTheSameSamples) {
    const ClipRecipe& recipe = ClipRecipes::All().front();
    // Rendering twice must give equal samples, so no random state may carry over from one call to
    // the next.
    EXPECT_EQ(ClipSynth::Render(recipe, 22050).samples, ClipSynth::Render(recipe, 22050).samples);
}

TEST(ClipSynthTest, DegenerateRecipesGiveAnEmptyOrSilentClip) {
    EXPECT_TRUE(ClipSynth::Render({.name = "none", .seconds = 0.0f}, 22050).samples.empty());
    // Only name and length are given, and the other fields keep their defaults, which produce no
    // sound. The clip still has to be valid.
    const platform::AudioClip quiet = ClipSynth::Render({.name = "quiet", .seconds = 0.05f}, 22050);
    EXPECT_EQ(Peak(quiet), 0);
}

TEST(ClipLibraryTest, HasEveryGroupTheGamePlays) {
    const ClipLibrary library;
    for (const char* group : {"step_sand", "step_stone", "step_wood", "step_metal", "voice_hup", "voice_yay",
                              "voice_oh", "voice_push", "voice_hurt", "voice_drown", "impact_sand", "impact_stone",
                              "impact_wood", "impact_metal", "pick", "drill", "bomb_blast"}) {
        SCOPED_TRACE(group);
        const auto names = library.Group(group);
        ASSERT_FALSE(names.empty());
        // Each name that a group returns must also work as a key for Find.
        for (const auto& name : names) EXPECT_NE(library.Find(name), nullptr);
    }
    // These are looked up by their full names, not through a group.
    for (const char* loop :
         {"slide_sand", "slide_stone", "slide_wood", "slide_metal", "dig_crumble", "fire_loop", "bomb_fuse"})
        EXPECT_NE(library.Find(loop), nullptr) << loop;
    EXPECT_EQ(library.Find("no_such_clip"), nullptr);
}

// A member is the group name, an underscore and a number. "step_sandy_1" merely shares a prefix
// and "step_sand_x" has no number, so both stay out, as does everything when asked for "step".
TEST(ClipLibraryTest, GroupMatchesWholeGroupNamesOnly) {
    const ClipLibrary library({{.name = "step_sand_1", .seconds = 0.01f},
                               {.name = "step_sandy_1", .seconds = 0.01f},
                               {.name = "step_sand_x", .seconds = 0.01f},
                               {.name = "step_sand_2", .seconds = 0.01f}});
    EXPECT_EQ(library.Group("step_sand"), (std::vector<std::string>{"step_sand_1", "step_sand_2"}));
    EXPECT_TRUE(library.Group("step").empty());
}
