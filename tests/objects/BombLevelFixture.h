#pragma once
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/SoilRows.h"
#include "core/terrain/Terrain.h"
#include "engine/GameObject.h"
#include "miners/MinerScript.h"
#include "objects/BombScript.h"
#include "screens/UIManager.h"
#include "tests/level/templates/LevelBuildFixture.h"

// A level of the real build in the game view: a rock floor whose top is at
// y = 40 under open air, unless a test draws its own grid.
class BombLevel : public LevelBuildFixture {
public:
    BombLevel() { UIManager::state = GameState::gameView; }
    ~BombLevel() { UIManager::state = GameState::loading; }

    // Rows top first, as level files draw them.
    static LevelData Cave(const std::vector<std::string>& rows) {
        LevelData data = EmptyLevel();
        std::string error;
        const auto cells = SoilRows::ToCells(nlohmann::ordered_json(rows), error);
        EXPECT_TRUE(cells) << error;
        if (cells) data.soilItems = *cells;
        data.exitItem.pos = {37.5f, 40.0f};
        return data;
    }
    static LevelData OpenCave() {
        std::vector<std::string> rows(10, "220000000022");
        rows.insert(rows.end(), 8, "222222222222");
        return Cave(rows);
    }
    static MinerItem Walker(glm::vec2 pos) { return {pos, 1.0f, 0}; }

    // The prop built for the i-th record.
    template <class T>
    T* PropAt(std::size_t i) const {
        return game->obstaclesParent->children().at(i)->GetComponent<T>();
    }
    BombScript* BombAt(std::size_t i) const { return PropAt<BombScript>(i); }
    MinerScript* MinerAt(std::size_t i) const { return game->minerList.at(i).get(); }

    bool SandAt(glm::vec2 p) const {
        for (engine::GameObject* cell : game->terrain()->HitCells(p))
            if (cell->name == "SandPoly") return true;
        return false;
    }
    void Steps(int n) { RunFrames(n); }
};
