/*
 * Steps a SandLoop through engine frames with a silent source and reads the source's state, to
 * check that the sound starts at full volume, fades and then stops by itself.
 */
#include <gtest/gtest.h>

#include "core/PlayerSwitches.h"
#include "core/terrain/SandLoop.h"
#include "core/terrain/SilentSandSound.h"
#include "engine/Engine.h"

namespace {

TEST(TerrainSandLoop, FadesOutAndStopsWhenTheFadeEnds) {
    engine::Engine engine;
    SilentSandSound source;
    auto* loop = engine.scene().CreateObject("GameManager")->AddComponent<SandLoop>(source);
    loop->Restart({12.0f, 30.0f});
    EXPECT_TRUE(source.playing);
    EXPECT_EQ(source.position, glm::vec3(12.0f, 30.0f, 0.0f));
    EXPECT_FLOAT_EQ(source.volume, 1.0f);
    engine.Frame(0.1f);
    engine.Frame(0.1f);
    EXPECT_TRUE(source.playing);
    EXPECT_LT(source.volume, 1.0f);
    for (int i = 0; i < 6; ++i) engine.Frame(0.1f);
    EXPECT_FALSE(source.playing);
    EXPECT_FALSE(loop->running());

    PlayerSwitches::soundOn = false;
    // Set by hand, so that Restart with the sound off must actively stop a playing source.
    source.playing = true;
    loop->Restart({0.0f, 0.0f});
    PlayerSwitches::soundOn = true;
    EXPECT_FALSE(source.playing);
}

} // namespace
