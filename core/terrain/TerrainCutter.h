#pragma once
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "core/terrain/TerrainPath.h"

namespace engine {
class GameObject;
}
class DiggingEffects;
class SandPoly;
class Terrain;

// The hole cutters: every cut is a polygon in terrain units subtracted from
// each sand cell it touches.
class TerrainCutter {
public:
    TerrainCutter(Terrain& terrain, const DiggingEffects* effects) : terrain_(terrain), effects_(effects) {}

    float scale = 100.0f;

    // A capsule swept from fromPos to toPos; true when any cell lost sand.
    bool CutRoundedLine(glm::vec2 fromPos, glm::vec2 toPos, float radius, bool animated);
    bool CutRoundHoleAt(glm::vec2 pos, float radius, bool animated);
    bool CutBoxHoleAt(glm::vec2 pos, glm::vec2 size, float angle, bool animated);
    // Rounds a sand corner; never animated.
    bool CutRoundedCorner(glm::vec2 pos, float radius, int angle);
    bool SledgeHammerHeadHitsSand(const engine::GameObject& gameObj);

    // The cut of one cell; true when it lost sand. A cell cut away whole is
    // switched off and counts as sand removed.
    bool cutHole(glm::vec2 cutPosition, SandPoly& poly, const IntPath& cutterPath, bool animated, float radius);

private:
    bool CutCells(glm::vec2 cutPosition, const IntPath& cutter, bool animated, float radius);
    // The sand cells whose bounds meet `reach`, in the order Terrain::SandCells lists them.
    void FindTouchedCells(const TerrainPath::Box& reach, std::vector<SandPoly*>& out);
    // Brings `sandOf_` up to date with the level's objects.
    void RefreshSandList();

    Terrain& terrain_;
    const DiggingEffects* effects_;
    // Kept between cuts so that a finger move does not allocate it again.
    std::vector<SandPoly*> touched_;
    // Which listed objects hold sand, rebuilt only when the list, or the sand
    // cells that exist, change: a finger move looks at every object otherwise.
    std::vector<engine::GameObject*> listed_;
    std::vector<SandPoly*> sandOf_;
    std::uint64_t sandGeneration_ = 0;
    bool sandKnown_ = false;
};
