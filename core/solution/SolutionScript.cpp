/*
 * Turns a recorded finger path and a traced index into what is to be drawn: marker positions, dots
 * with a shown flag each, and a line through the rest of the path. A change of index clears the
 * earlier result and rebuilds it whole. Until Awake has made the line component, the line steps
 * are skipped.
 */
#include "core/solution/SolutionScript.h"

#include <glm/geometric.hpp>

#include "core/GJMath.h"
#include "core/solution/DottedPath.h"
#include "engine/render/LineRenderer.h"

namespace {
constexpr float kDotZ = -0.7f;
constexpr float kLineZ = -1.0f;
} // namespace

void SolutionScript::Awake() { line_ = gameObject().AddComponent<engine::LineRenderer>(); }

void SolutionScript::CleanUp(bool) {
    dots.clear();
    dotShown.clear();
    lastDragIndex = -1;
    startShown = endShown = false;
    if (line_) line_->SetPositions({});
}

void SolutionScript::UpdateArrow1(const std::vector<DragPos>& dragList, int fromIndex) {
    // Only the index is compared, so another path with the same index needs CleanUp first, which
    // sets the index back to -1.
    if (fromIndex == lastDragIndex) return;
    CleanUp(true);
    if (fromIndex >= 0 && fromIndex < static_cast<int>(dragList.size())) {
        const std::vector<glm::vec2> kept = DottedPath::KeptPoints(dragList);
        const glm::vec2 from = dragList[static_cast<std::size_t>(fromIndex)].ToVector2();
        startPos = glm::vec3(from, kDotZ);
        startShown = true;
        // A dot counts as ahead once the path has come as far from its start.
        const glm::vec2 origin = dragList.front().ToVector2();
        const float traced = glm::distance(from, origin);
        for (const glm::vec2& p : DottedPath::Dots(kept)) {
            dots.emplace_back(p, kDotZ);
            dotShown.push_back(glm::distance(p, origin) >= traced);
        }
        if (kept.size() > 2 && !dots.empty()) {
            const glm::vec2 end = kept.back();
            glm::vec2 before = glm::vec2(dots.back());
            // Walks back to the nearest dot at least 1 unit from the end, so that the angle does
            // not come from a tiny step. Dot 0 is not tried: with 4 dots, k runs 3, 2, 1.
            for (std::size_t k = dots.size(); k-- > 0 && dots.size() - k < dots.size();) {
                before = glm::vec2(dots[k]);
                if (glm::distance(before, end) >= 1.0f) break;
            }
            endPos = glm::vec3(end, kDotZ);
            endAngle = GJMath::GetAngle(end.x - before.x, end.y - before.y);
            endShown = true;
        }
        // The loop adds the traced point again, so even the last index gives the line two points.
        std::vector<glm::vec3> points{glm::vec3(from, kLineZ)};
        for (std::size_t k = static_cast<std::size_t>(fromIndex); k < dragList.size(); ++k)
            points.emplace_back(dragList[k].ToVector2(), kLineZ);
        if (line_) line_->SetPositions(std::move(points));
    }
    lastDragIndex = fromIndex;
}
