#pragma once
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

    Terrain& terrain_;
    const DiggingEffects* effects_;
};
