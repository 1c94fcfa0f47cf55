/*
 * Builds a see-saw from its record and directs blasts and solution frames at its plank. Start
 * first shapes the plank and its hinge, then has the base class copy the plank's pose into the
 * physics body. Recording and playback stay in the base class, which calls RecordedPosition and
 * PlaceAt here, so a frame's position is the plank's and not the root's.
 */
#include "objects/SeeSawScript.h"

#include "core/GJRandom.h"
#include "core/GameGlobals.h"
#include "core/solution/SolutionPlayback.h"
#include "core/terrain/TerrainCutter.h"
#include "engine/GameObject.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "objects/ObstacleHost.h"

namespace {

constexpr float kPlankThickness = 0.5f;
constexpr float kPinHoleRadius = 0.425f;

} // namespace

void SeeSawScript::Start() {
    if (obstacle) Shape();
    SyncDoorBody();
}

void SeeSawScript::Shape() {
    const Obstacle& o = *obstacle;
    transform().setPosition({o.pos.x, o.pos.y, 4.0f});
    engine::GameObject* plank = door();
    if (!plank) return;
    engine::Transform& t = plank->transform();
    t.setLocalScale({o.length, kPlankThickness, 1.0f});
    t.setEulerAngles({0.0f, 0.0f, o.rotation});
    const glm::vec3 right = t.right();
    // The pin stays at o.pos and the plank's centre moves away from it along the plank's turned
    // axis, so the rotation must be set first. With length 8, offset 0.75 and no rotation the
    // shift is 2: the centre lies 2 left of the pin, and the hinge anchor 2 right of the centre,
    // back on the pin.
    const glm::vec2 shift = glm::vec2(right.x, right.y) * (o.length * (o.offset - 0.5f));
    t.setPosition({o.pos.x - shift.x, o.pos.y - shift.y, t.position().z});
    if (TerrainCutter* cutter = ObstacleHost::current ? ObstacleHost::current->cutter() : nullptr) {
        const float pad = GameGlobals::padding;
        cutter->CutBoxHoleAt(o.pos - shift, {o.length + 2 * pad, 0.6f + 2 * pad}, o.rotation, false);
        cutter->CutRoundHoleAt(o.pos, kPinHoleRadius, false);
    }
    if (auto* renderer = plank->GetComponent<engine::Renderer>()) {
        renderer->material().mainTextureScale = {o.length * 0.025f, 1.0f};
        renderer->material().mainTextureOffset = {0.0f, GJRandom::Value(1.0f)};
    }
    if (auto* body = plank->GetComponent<engine::Rigidbody2D>()) body->setMass(o.mass);
    if (auto* hinge = plank->GetComponent<engine::HingeJoint2D>()) {
        // Joints take their anchor in the body's unscaled frame.
        hinge->setAnchor({o.length * (o.offset - 0.5f), 0.0f});
        hinge->setAutoConfigureConnectedAnchor(false);
        hinge->setConnectedAnchor(o.pos);
    }
}

glm::vec3 SeeSawScript::RecordedPosition() const {
    engine::GameObject* plank = door();
    // Without a plank the root's position is used.
    return plank ? plank->transform().position() : transform().position();
}

void SeeSawScript::PlaceAt(const SolutionPlayback& playback) {
    if (engine::GameObject* plank = door())
        plank->transform().setPosition(playback.ToVector3(transform().position().z));
}

void SeeSawScript::BombDidExplode(BombScript& bomb) { PushDoorEnds(bomb); }
