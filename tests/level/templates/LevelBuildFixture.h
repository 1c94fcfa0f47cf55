/*
 * Builds levels without a window, a database or the rest of the game. The fixture puts the
 * template manager and the level runtime on one object of a real engine scene and points the
 * runtime at a store made of plain maps. A test fills those maps and a LevelData, calls Build, and
 * then inspects the game and the scene.
 */
#pragma once
#include <map>
#include <optional>

#include "engine/Engine.h"
#include "engine/Scene.h"
#include "level/GameManager.h"
#include "level/ILevelBuildStore.h"
#include "level/templates/PrefabManager.h"

// Answers the build's store questions from plain maps.
class FakeBuildStore : public ILevelBuildStore {
public:
    std::map<int, Level> levels;
    std::map<int, Stage> stages;
    std::map<int, LevelStats> stats;
    std::map<int, Solution> solutions;
    std::optional<int> firstLevel;

    std::optional<Level> GetLevelForID(int id) override { return Find(levels, id); }
    std::optional<Stage> GetStageForID(int id) override { return Find(stages, id); }
    std::optional<LevelStats> FindLevelStats(int id) override { return Find(stats, id); }
    std::optional<Solution> GetSolution(int id) override { return Find(solutions, id); }
    std::optional<int> FirstLevelOfFirstStage() override { return firstLevel; }

private:
    template <class T>
    static std::optional<T> Find(const std::map<int, T>& map, int id) {
        // A missing id is a normal answer, given as an empty optional; a found record is handed
        // out as a copy.
        auto it = map.find(id);
        return it == map.end() ? std::nullopt : std::optional<T>(it->second);
    }
};

// A headless scene with the template manager and the level runtime.
class LevelBuildFixture {
public:
    LevelBuildFixture() { game->store = &store; }

    static LevelData EmptyLevel(int id = 1046) {
        LevelData data;
        data.level_id = id;
        // One entry for each cell, 12 to a row and so 18 rows, all without sand.
        data.soilItems.assign(216, 0);
        data.exitItem.pos = {30.0f, 20.0f};
        return data;
    }
    static Obstacle Make(ObstacleType type, glm::vec2 pos) {
        Obstacle o;
        o.type = type;
        o.pos = pos;
        return o;
    }

    // Starts the build and runs the frames it spans.
    void Build(const LevelData& data, int frames = 4) {
        game->levelData = data;
        game->SetupLevel(-1);
        RunFrames(frames);
    }
    void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i) engine.Frame(0.02f);
    }

    // Stays first: the members below are created in its scene while the fixture is being
    // constructed.
    engine::Engine engine;
    engine::GameObject* root = engine.scene().CreateObject("Game");
    PrefabManager* prefabs = root->AddComponent<PrefabManager>();
    GameManager* game = root->AddComponent<GameManager>();
    FakeBuildStore store;
};
