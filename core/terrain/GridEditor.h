#pragma once
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/Input.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}
class Terrain;

// The level editor's grid edit mode: taps set cells to sand, rock or empty.
class GridEditor {
public:
    GridEditor(Terrain& terrain, std::vector<std::int32_t>& soilItems) : terrain_(terrain), soilItems_(soilItems) {}

    bool editSandMode = false;
    // -1 no tool, 1 the sand tool, 2 the rock tool.
    int currentSandType = -1;
    engine::Ref<engine::GameObject> lastGridObj;
    // Held Left Alt lets the frame cells be edited too.
    bool leftAltHeld = false;

    void HandleEditSand(const engine::Touch& touch, glm::vec2 world);
    void SandGridTapped(engine::GameObject* hitObj, int px, int py, int sandType);
    // Replaces the cell's object with one for `itemType`; null for an unknown type.
    engine::GameObject* UpdateGridCell(engine::GameObject* hitObj, int x, int y, int itemType);

private:
    void Apply(engine::GameObject* hit);

    Terrain& terrain_;
    std::vector<std::int32_t>& soilItems_;
};
