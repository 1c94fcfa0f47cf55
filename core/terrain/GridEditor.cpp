/*
 * Turns touches into changes of the soil grid. The tool and the kind of each object under the
 * finger decide the new type; SandGridTapped writes it to the soil array, then UpdateGridCell
 * swaps the object. Array and scene must agree, and UpdateGridCell called alone leaves the array
 * as it was.
 */
#include "core/terrain/GridEditor.h"

#include <string>

#include "core/EditState.h"
#include "core/GameGlobals.h"
#include "core/Logger.h"
#include "core/terrain/RockPoly.h"
#include "core/terrain/SandPoly.h"
#include "core/terrain/SoilCube.h"
#include "core/terrain/Terrain.h"
#include "engine/Scene.h"

void GridEditor::HandleEditSand(const engine::Touch& touch, glm::vec2 world) {
    std::vector<engine::GameObject*> hits = terrain_.HitCells(world);
    if (touch.phase == engine::TouchPhase::Began) {
        if (hits.empty()) return;
        // The tool is read at touch down and kept for the drag; with neither flag set, the earlier
        // type stays.
        if (EditState::current.editSandTool1)
            currentSandType = 1;
        else if (EditState::current.editSandTool2)
            currentSandType = 2;
        for (engine::GameObject* hit : hits) Apply(hit);
    } else if (touch.phase == engine::TouchPhase::Moved) {
        if (currentSandType <= 0) {
            currentSandType = -1;
            return;
        }
        // A drag paints without toggling the cell it just set.
        for (engine::GameObject* hit : hits)
            if (hit != lastGridObj.get()) Apply(hit);
    }
}

// Using a tool on a cell of its own kind empties it: sand under type 1 and rock under type 2
// become 0.
void GridEditor::Apply(engine::GameObject* hit) {
    Logger::Log("hit:" + hit->name);
    const int type = currentSandType;
    if (auto* sand = hit->GetComponent<SandPoly>())
        SandGridTapped(hit, sand->px, sand->py, type == 1 ? 0 : type);
    else if (auto* cube = hit->GetComponent<SoilCube>())
        SandGridTapped(hit, cube->px, cube->py, type);
    else if (auto* rock = hit->GetComponent<RockPoly>())
        SandGridTapped(hit, rock->px, rock->py, type == 2 ? 0 : type);
}

void GridEditor::SandGridTapped(engine::GameObject* hitObj, int px, int py, int sandType) {
    if (!editSandMode) return;
    const int cols = GameGlobals::soilColumns;
    const int index = px + py * cols;
    // px needs its own upper check, since px = cols would otherwise pass as the first cell of the
    // next row.
    if (px < 0 || py < 0 || px >= cols || index >= static_cast<int>(soilItems_.size())) {
        Logger::Error("Grid edit outside the grid: (" + std::to_string(px) + ", " + std::to_string(py) + ")");
        return;
    }
    // Without Alt, the two outer columns on each side, rows 0 and 1, and the rows from
    // highestSandRow up become rock whatever type was asked for.
    if (!leftAltHeld && (px < 2 || py < 2 || px >= cols - 2 || py >= GameGlobals::highestSandRow)) sandType = 2;
    soilItems_[static_cast<std::size_t>(index)] = sandType;
    // Remembers the replacement, not the object just removed, so that the next drag move can
    // recognise and skip it.
    lastGridObj = UpdateGridCell(hitObj, px, py, sandType);
}

engine::GameObject* GridEditor::UpdateGridCell(engine::GameObject* hitObj, int x, int y, int itemType) {
    // Must come before the switch: clearing afterwards could hit the cell just made at the same
    // place.
    if (terrain_.PolyAt(x, y)) terrain_.ClearPolyAt(x, y);
    if (hitObj) {
        // Every replaced cell leaves the level's list, rock and markers too,
        // so the clean-up never meets a destroyed object.
        terrain_.levelObjects().Remove(hitObj);
        if (auto* cell = hitObj->GetComponent<TerrainCell>()) cell->CleanUp();
        hitObj->scene().Destroy(hitObj);
    }
    switch (itemType) {
    case 0: return &terrain_.MakeSoilCube(x, y)->gameObject();
    case 1: return &terrain_.MakeSand(x, y)->gameObject();
    case 2: return &terrain_.MakeRock(x, y, 2, 2, 2, 2)->gameObject();
    default: return nullptr;
    }
}
