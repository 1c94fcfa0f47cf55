#include <gtest/gtest.h>

#include "core/terrain/LevelObjectList.h"
#include "engine/Engine.h"
#include "engine/Scene.h"

namespace {

// A stone and the coins it holds are all listed; the stone takes its coins
// with it, so each object must be destroyed exactly once.
TEST(LevelObjectList, DestroyAllFreesObjectsListedUnderListedParentsOnce) {
    engine::Engine engine;
    engine::Scene& scene = engine.scene();
    LevelObjectList list;
    engine::GameObject* stone = scene.CreateObject("GoldStone");
    engine::GameObject* coinA = scene.CreateObject("GoldCoin", stone);
    engine::GameObject* coinB = scene.CreateObject("GoldCoin", stone);
    engine::GameObject* alone = scene.CreateObject("Exit");
    engine::Ref<engine::GameObject> refs[] = {stone, coinA, coinB, alone};
    // Parent before children and after them: both orders must be safe.
    list.Add(coinA);
    list.Add(stone);
    list.Add(coinB);
    list.Add(alone);
    list.DestroyAll();
    EXPECT_EQ(list.size(), 0u);
    for (const auto& ref : refs) EXPECT_FALSE(ref);
    engine.Frame(0.02f);
}

} // namespace
