/*
 * Draws a bomb's burning fuse along a chain of rope points and can turn those points into a
 * physical rope. Take must come first, as it finds the points, the line and the spark that the
 * other methods use. Draw reads the points' positions anew on each call, so the wick follows the
 * rope once Tie has given the points bodies. Missing parts are skipped.
 */
#include "objects/BombFuse.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

#include "core/GJMath.h"
#include "core/theme/VisualRandom.h"
#include "engine/GameObject.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"

namespace {

// In the bomb's own units (a bomb is one unit across before scaling).
constexpr float kWickWidth = 0.06f;
const glm::vec4 kWickColor{0.93f, 0.90f, 0.82f, 1.0f};
// The spark floats just in front of the wick.
constexpr float kSparkLift = 0.1f;
// Light enough that the rope never tugs the bomb about; damped so it settles.
constexpr float kPointMass = 0.01f;
constexpr float kRopeDrag = 4.0f;

} // namespace

void BombFuse::Take(engine::GameObject& bomb) {
    bomb_ = &bomb;
    if (engine::GameObject* fuse = bomb.Find(fuseName)) {
        points = fuse->children();
        fuseRend = fuse->GetComponent<engine::LineRenderer>();
        if (!fuseRend) {
            fuseRend = fuse->AddComponent<engine::LineRenderer>();
            // Draw passes the points' local positions, so the line must not read them as world
            // positions.
            fuseRend->useWorldSpace = false;
            fuseRend->width = kWickWidth;
            fuseRend->color = kWickColor;
        }
    }
    spark = bomb.Find(sparkName);
    // Kept because Draw overwrites the scale; flickering from the current scale would make the
    // spark grow from call to call.
    if (spark) sparkSize_ = spark->transform().localScale().x;
}

void BombFuse::Draw(float remaining) {
    if (points.empty()) return;
    const float t = std::clamp(remaining, 0.0f, 1.0f);
    const int n = static_cast<int>(points.size());
    const float b = t * static_cast<float>(n);
    // With 4 points and 0.6 left, b is 2.4 and the end lies between points 2 and 3. A new fuse
    // gives b = 4, and both indexes are clamped to 3, the tip.
    const int i0 = std::clamp(static_cast<int>(std::floor(b)), 0, n - 1);
    const int i1 = std::clamp(static_cast<int>(std::ceil(b)), 0, n - 1);
    const float f = GJMath::ProgressInIntervall(b, static_cast<float>(i0), static_cast<float>(i1));
    const glm::vec3 end = glm::mix(points[static_cast<std::size_t>(i0)]->transform().localPosition(),
                                   points[static_cast<std::size_t>(i1)]->transform().localPosition(), f);

    // The burnt part beyond the spark is gone.
    if (fuseRend) {
        std::vector<glm::vec3> wick;
        for (int i = 0; i <= i0; ++i) wick.push_back(points[static_cast<std::size_t>(i)]->transform().localPosition());
        wick.push_back(end);
        fuseRend->SetPositions(std::move(wick));
    }
    if (spark && bomb_) {
        // end is local to the fuse object but goes through the bomb's transform, so spark and wick
        // meet only if the fuse sits on the bomb without an offset, turn or scale of its own.
        spark->transform().setPosition(bomb_->transform().TransformPoint(end) - glm::vec3(0.0f, 0.0f, kSparkLift));
        spark->transform().setLocalScale(glm::vec3(sparkSize_ * VisualRandom::Range(1.5f, 2.5f)));
        spark->transform().setEulerAngles({0.0f, 0.0f, VisualRandom::Range(0.0f, 360.0f)});
    }
}

void BombFuse::Tie(engine::Rigidbody2D& bombBody) {
    engine::Rigidbody2D* previous = &bombBody;
    // Joints are added on each call while bodies are reused, so tying twice would double the
    // joints.
    for (engine::GameObject* point : points) {
        auto* body = point->GetComponent<engine::Rigidbody2D>();
        if (!body) body = point->AddComponent<engine::Rigidbody2D>();
        body->setMass(kPointMass);
        body->setGravityScale(0.0f);
        body->setDrag(kRopeDrag);
        body->setFreezeRotation(true);
        // True only for the first point, as previous then moves on to the body just handled.
        if (previous == &bombBody) {
            // Where the wick leaves the bomb.
            auto* pin = point->AddComponent<engine::HingeJoint2D>();
            pin->setConnectedBody(&bombBody);
        } else {
            auto* link = point->AddComponent<engine::DistanceJoint2D>();
            link->setConnectedBody(previous);
            // The anchor is set by hand to the previous point's own origin, so the link runs from
            // point to point.
            link->setAutoConfigureConnectedAnchor(false);
            link->setConnectedAnchor({0.0f, 0.0f});
            // Its length at the bomb's size, taken when the joint is made.
            link->setAutoConfigureDistance(true);
        }
        previous = body;
    }
}

void BombFuse::Untie() {
    // The bodies leave the simulation but stay on their points, which Draw can still read.
    for (engine::GameObject* point : points)
        if (auto* body = point->GetComponent<engine::Rigidbody2D>()) body->setSimulated(false);
}

void BombFuse::ShowSpark(bool shown) {
    if (spark) spark->SetActive(shown);
}

void BombFuse::ShowLine(bool shown) {
    if (fuseRend) fuseRend->setEnabled(shown);
}
