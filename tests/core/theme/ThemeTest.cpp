/*
 * Covers the fallbacks of theme lookup and vibration style, and checks that the glow effect leaves
 * the level's random numbers alone.
 */
#include <gtest/gtest.h>

#include "core/GJRandom.h"
#include "core/theme/GlowScript.h"
#include "core/theme/HapticManager.h"
#include "core/theme/ThemePack.h"
#include "engine/Engine.h"

namespace {

TEST(ThemePackTest, OutOfRangeIndicesFallBackToTheFirstEntry) {
    ThemePack pack;
    pack.stageMineartList = {{1, "MineArt1"}, {2, "MineArt2"}};
    pack.themeList.resize(2);
    // Gives the second theme its own index, so the fallback to entry 0 can be told apart.
    pack.themeList[1].index = 1;
    // Both lists have two entries, so -1 and 2 lie just outside either end.
    for (int i : {-1, 2}) {
        EXPECT_EQ(pack.GetThemeArtSprite(i), "MineArt1");
        EXPECT_EQ(pack.GetTheme(i).index, 0);
    }
    EXPECT_EQ(pack.GetThemeArtSprite(1), "MineArt2");
    EXPECT_EQ(ThemePack().GetTheme(0).sandPath, "SandA");
}

TEST(HapticManagerTest, UnknownStyleRepeatsTheLastDuration) {
    HapticManager haptics;
    std::vector<int> vibrations;
    haptics.vibrate = [&](int ms) { vibrations.push_back(ms); };
    haptics.VibrateDevice(ImpactFeedbackStyle::Rigid);
    haptics.VibrateDevice(7);
    haptics.VibrateDevice(ImpactFeedbackStyle::Soft);
    haptics.VibrateDevice();
    // Style 7 is unknown and repeats the 200 ms of Rigid; the call without a style gives 100, not
    // the last 10.
    EXPECT_EQ(vibrations, (std::vector<int>{200, 200, 10, 100}));
}

TEST(GlowScriptTest, GlowDoesNotDrawFromTheLevelStream) {
    engine::Engine engine;
    auto* glow = engine.scene().CreateObject("Glow")->AddComponent<GlowScript>();
    GJRandom::SetSeed(1046);
    const std::uint32_t seed = GJRandom::GetSeed();
    for (int i = 0; i < 50; ++i) glow->Step();
    // An unchanged seed after 50 steps shows that glowing objects cannot shift what a level
    // generates.
    EXPECT_EQ(GJRandom::GetSeed(), seed);
    EXPECT_GE(glow->glow, 0.5f);
    EXPECT_LE(glow->glow, 1.25f);
}

} // namespace
