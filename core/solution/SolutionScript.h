#pragma once
#include <vector>

#include <glm/vec3.hpp>

#include "core/solution/DragPos.h"
#include "engine/Component.h"

namespace engine {
class LineRenderer;
}

// The dotted path of a finger path to trace: a start marker, dots along the
// path, an end marker turned along its last stretch, and the line itself.
class SolutionScript : public engine::Component {
public:
    int lastDragIndex = -1;
    bool startShown = false, endShown = false;
    glm::vec3 startPos{0.0f}, endPos{0.0f};
    float endAngle = 0.0f;
    // The dots placed, and whether each lies at or after the traced point.
    std::vector<glm::vec3> dots;
    std::vector<bool> dotShown;

    void CleanUp(bool reset);
    void UpdateArrow1(const std::vector<DragPos>& dragList, int fromIndex);

protected:
    void Awake() override;
    void Start() override { CleanUp(true); }

private:
    engine::LineRenderer* line_ = nullptr;
};
