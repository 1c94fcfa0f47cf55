/*
 * Builds a playable level from a few rows of text and steps it inside a test. LevelText gathers
 * soil rows and JSON records, and Content() turns them into the same parsed data and row that a
 * level file gives. BuiltLevel keeps that content in an in-memory store, puts the managers on a
 * root object, switches to the game view and then leaves the stepping to the test through Frames
 * and Until. The game state and the ladder draw are static, so two of these levels alive at once
 * would share them.
 */
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/LevelData.h"
#include "core/SoilRows.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "level/GameManager.h"
#include "level/ILevelBuildStore.h"
#include "level/runtime/HeadlessLevelRun.h"
#include "level/templates/PrefabManager.h"
#include "miners/MinerScript.h"
#include "miners/rules/LadderChance.h"
#include "objects/ObstacleScript.h"
#include "screens/UIManager.h"

namespace minertest {

// A level definition written the way level files are: soil rows top row
// first (world x = (column - 2) * 5, y = row from the bottom * 5), miners,
// the exit and the props as JSON records.
struct LevelText {
    std::vector<std::string> rows;
    nlohmann::ordered_json miners = nlohmann::ordered_json::array();
    nlohmann::ordered_json exit = {{"pos", {{"x", 35}, {"y", 50}}}, {"hidden", false}};
    nlohmann::ordered_json obstacles = nlohmann::ordered_json::array();
    int id = 1;

    // A miner (or monster) whose feet stand at (x, feetY).
    LevelText& Miner(float x, float feetY, int dir, int monsterType = 0) {
        // The record's position lies 2.9 above the feet: feet at y = 40 are written as y = 42.9.
        miners.push_back({{"pos", {{"x", x}, {"y", feetY + 2.9f}}}, {"startDir", dir}, {"monsterType", monsterType}});
        return *this;
    }
    LevelText& Exit(float x, float y) {
        exit = {{"pos", {{"x", x}, {"y", y}}}, {"hidden", false}};
        return *this;
    }
    LevelText& Prop(int type, float x, float y, float length, int enumIndex = 0) {
        // The order of the calls matters to the tests: the first prop is looked up on the built
        // level with index 0, the second with index 1.
        obstacles.push_back(
            {{"type", type}, {"pos", {{"x", x}, {"y", y}}}, {"length", length}, {"enumIndex", enumIndex}});
        return *this;
    }

    LevelFileReader::Content Content() const {
        std::string error;
        nlohmann::ordered_json rowsJson = rows;
        const auto cells = SoilRows::ToCells(rowsJson, error);
        // Bad rows only record a failure here, since an ASSERT needs a function returning void;
        // the definition then goes on with an empty soil list.
        EXPECT_TRUE(cells) << error;
        nlohmann::ordered_json definition = {
            {"minerItems", miners},   {"exitItem", exit},
            {"obstacles", obstacles}, {"soilItems", cells ? *cells : std::vector<int>{}},
            {"level_id", id},         {"zoomToFitCellsX", 8}};
        auto data = LevelData::FromJson(definition.dump());
        EXPECT_TRUE(data);
        LevelFileReader::Content content;
        Level row;
        row.id = id;
        row.leveldata = definition.dump();
        content.row = row;
        if (data) content.data = *data;
        return content;
    }
};

// The level played by the game itself, stepped in the test: the level
// build places the terrain, the props and the miners as in a real run.
class BuiltLevel {
public:
    engine::Engine engine;
    GameManager* game = nullptr;

    explicit BuiltLevel(const LevelText& text) : store_(text.Content()) {
        engine::GameObject* root = engine.scene().CreateObject("Game");
        root->AddComponent<PrefabManager>();
        game = root->AddComponent<GameManager>();
        game->store = &store_;
        game->levelData = store_.content.data;
        // Set directly first, so that the change to gameView starts from loading whatever an
        // earlier test left in this static.
        UIManager::state = GameState::loading;
        UIManager::StateDidChange(GameState::gameView);
        for (int i = 0; i < 4; ++i) engine.Frame(0.0f);
    }
    ~BuiltLevel() {
        // Both statics outlive the level; without the reset the next test would inherit the end
        // state and a draw that may refer to locals already gone.
        UIManager::state = GameState::loading;
        LadderChance::source = nullptr;
    }
    // GameManager holds a pointer to this object's own store_; the one in a copy would still point
    // into the first object.
    BuiltLevel(const BuiltLevel&) = delete;
    BuiltLevel& operator=(const BuiltLevel&) = delete;

    void Frames(int n) {
        const float step = engine::Time::fixedDeltaTime();
        for (int i = 0; i < n; ++i) engine.Frame(step);
    }
    // Steps until the predicate holds; the steps taken, or -1.
    int Until(const std::function<bool()>& pred, int maxSteps) {
        // The predicate is asked before the first step and once more after the last. With maxSteps
        // = 200, a result of 0 means it held at once, and 200 that only the final step made it
        // true.
        for (int i = 0; i < maxSteps; ++i) {
            if (pred()) return i;
            Frames(1);
        }
        return pred() ? maxSteps : -1;
    }
    MinerScript& Miner(std::size_t i) { return *game->minerList.at(i).get(); }
    template <class Script>
    Script* Prop(std::size_t i) {
        // Matched by the stored index, not by the order of the search; null if no object of this
        // type has it.
        for (auto* o : engine.scene().FindObjectsOfType<Script>())
            if (o->index == static_cast<int>(i)) return o;
        return nullptr;
    }
    bool Won() const { return UIManager::state == GameState::levelCompletedView; }
    bool Lost() const { return UIManager::state == GameState::gameOverView || game->isGameLost; }

private:
    struct Store : ILevelBuildStore {
        explicit Store(LevelFileReader::Content c) : content(std::move(c)) {}
        std::optional<Level> GetLevelForID(int id) override {
            return content.row && content.row->id == id ? content.row : std::nullopt;
        }
        std::optional<Stage> GetStageForID(int) override { return std::nullopt; }
        std::optional<LevelStats> FindLevelStats(int) override { return std::nullopt; }
        std::optional<Solution> GetSolution(int) override { return std::nullopt; }
        LevelFileReader::Content content;
    };
    Store store_;
};

inline std::string Where(MinerScript& m) {
    return MinerStateName(m.state) + " at " + std::to_string(m.Position().x) + "," + std::to_string(m.Position().y);
}

} // namespace minertest
