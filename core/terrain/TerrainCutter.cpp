#include "core/terrain/TerrainCutter.h"

#include <cmath>
#include <memory>
#include <type_traits>
#include <typeinfo>

#include "core/EditState.h"
#include "core/terrain/CutterShapes.h"
#include "core/terrain/DiggingEffects.h"
#include "core/terrain/OutlineClipper.h"
#include "core/terrain/SandPoly.h"
#include "core/terrain/Terrain.h"
#include "engine/GameObject.h"

bool TerrainCutter::CutRoundedLine(glm::vec2 fromPos, glm::vec2 toPos, float radius, bool animated) {
    return CutCells(toPos, CutterShapes::GetCutterTouchPath(toPos, fromPos, radius), animated, radius);
}

bool TerrainCutter::CutRoundHoleAt(glm::vec2 pos, float radius, bool animated) {
    return CutCells(pos, CutterShapes::GetCutterTouchPath(pos, pos, radius), animated, radius);
}

bool TerrainCutter::CutBoxHoleAt(glm::vec2 pos, glm::vec2 size, float angle, bool animated) {
    return CutCells(pos, CutterShapes::GetCutterBoxPath(pos, size, angle), animated, 0.0f);
}

bool TerrainCutter::CutRoundedCorner(glm::vec2 pos, float radius, int angle) {
    return CutCells(pos, CutterShapes::GetRoundedCornerPath(pos, radius, angle), false, 0.0f);
}

bool TerrainCutter::SledgeHammerHeadHitsSand(const engine::GameObject& gameObj) {
    glm::vec3 p = gameObj.transform().position();
    float angle = gameObj.transform().eulerAngles().z + 90.0f;
    return CutBoxHoleAt({p.x, p.y}, {7.4f, 2.2f}, angle, false);
}

// Only cells whose bounds meet the cutter's are handed to Clipper; the rest
// cannot change. The cells are all found before the first cut, so pieces split
// off by this cut are not cut again.
bool TerrainCutter::CutCells(glm::vec2 cutPosition, const IntPath& cutter, bool animated, float radius) {
    std::vector<SandPoly*> cells = std::move(touched_); // a cut made from inside a cut gets its own list
    FindTouchedCells(TerrainPath::Bounds(cutter), cells);
    bool removed = false;
    for (SandPoly* poly : cells) removed = cutHole(cutPosition, *poly, cutter, animated, radius) || removed;
    touched_ = std::move(cells);
    return removed;
}

// The same cells as Terrain::SandCells, in its order, with the bounds test
// folded in.
void TerrainCutter::FindTouchedCells(const TerrainPath::Box& reach, std::vector<SandPoly*>& out) {
    RefreshSandList();
    out.clear();
    for (SandPoly* poly : sandOf_) {
        if (!poly->alive()) {
            // Destroyed since the list was made: its object may hold another cell.
            sandKnown_ = false;
            FindTouchedCells(reach, out);
            return;
        }
        if (poly->gameObject().activeInHierarchy() && TerrainPath::Bounds(poly->path).Overlaps(reach))
            out.push_back(poly);
    }
}

// The list stays right while the same objects are listed and no sand cell
// was made or freed: a cell added to an object, or an object freed and
// another made at its address, changes the generation; a destroyed cell is
// caught by its alive flag.
void TerrainCutter::RefreshSandList() {
    std::vector<engine::GameObject*> objects = terrain_.levelObjects().Objects();
    if (sandKnown_ && sandGeneration_ == SandPoly::Generation() && objects == listed_) return;
    // SandPoly is final, so comparing the exact type answers what
    // GetComponent's dynamic_cast would, without walking the class tree of
    // every rock's components.
    static_assert(std::is_final_v<SandPoly>);
    sandOf_.clear();
    for (engine::GameObject* o : objects) {
        for (const std::unique_ptr<engine::Component>& c : o->components()) {
            if (typeid(*c) != typeid(SandPoly) || !c->alive()) continue;
            sandOf_.push_back(static_cast<SandPoly*>(c.get()));
            break;
        }
    }
    listed_ = std::move(objects);
    sandGeneration_ = SandPoly::Generation();
    sandKnown_ = true;
}

bool TerrainCutter::cutHole(glm::vec2 cutPosition, SandPoly& poly, const IntPath& cutterPath, bool animated,
                            float radius) {
    const double areaBefore = SandOutline::AreaOf(poly.path, poly.holes);
    std::vector<SandOutline> pieces = OutlineClipper::Cut(poly.path, poly.holes, cutterPath);

    double removed = areaBefore;
    if (pieces.empty()) {
        poly.gameObject().SetActive(false);
    } else if (pieces.size() == 1 && pieces[0].Area() == areaBefore) {
        return false; // the cutter missed this cell
    } else {
        removed -= pieces[0].Area();
        poly.UpdateMesh(std::move(pieces[0]));
        for (std::size_t i = 1; i < pieces.size(); ++i) {
            terrain_.MakeSandPiece(pieces[i], poly);
            removed -= pieces[i].Area();
        }
    }
    const int amount = static_cast<int>(std::ceil(removed * 0.2));
    if (amount >= 1 && animated && EditState::current.gravelOn && effects_) effects_->Play(cutPosition, amount, radius);
    return amount >= 1;
}
