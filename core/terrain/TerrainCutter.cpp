#include "core/terrain/TerrainCutter.h"

#include <cmath>

#include "core/terrain/CutterShapes.h"
#include "core/terrain/DiggingEffects.h"
#include "core/terrain/OutlineClipper.h"
#include "core/terrain/SandPoly.h"
#include "core/terrain/Terrain.h"
#include "editor/AdminSettingsView.h"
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
// cannot change.
bool TerrainCutter::CutCells(glm::vec2 cutPosition, const IntPath& cutter, bool animated, float radius) {
    const TerrainPath::Box reach = TerrainPath::Bounds(cutter);
    bool removed = false;
    for (SandPoly* poly : terrain_.SandCells())
        if (TerrainPath::Bounds(poly->path).Overlaps(reach))
            removed = cutHole(cutPosition, *poly, cutter, animated, radius) || removed;
    return removed;
}

bool TerrainCutter::cutHole(glm::vec2 cutPosition, SandPoly& poly, const IntPath& cutterPath, bool animated,
                            float radius) {
    const SandOutline before = poly.outline();
    const double areaBefore = before.Area();
    std::vector<SandOutline> pieces = OutlineClipper::Cut(before, cutterPath);

    double removed = areaBefore;
    if (pieces.empty()) {
        poly.gameObject().SetActive(false);
    } else if (pieces.size() == 1 && pieces[0].Area() == areaBefore) {
        return false; // the cutter missed this cell
    } else {
        poly.UpdateMesh(pieces[0]);
        removed -= pieces[0].Area();
        for (std::size_t i = 1; i < pieces.size(); ++i) {
            terrain_.MakeSandPiece(pieces[i], poly);
            removed -= pieces[i].Area();
        }
    }
    const int amount = static_cast<int>(std::ceil(removed * 0.2));
    if (amount >= 1 && animated && AdminSettingsView::GravelOn() && effects_)
        effects_->Play(cutPosition, amount, radius);
    return amount >= 1;
}
