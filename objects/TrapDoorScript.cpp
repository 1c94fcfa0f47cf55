/*
 * Freezes, records, replays and pushes a hinged door through the child object named Door, whose
 * rigid body carries the motion. Start aligns that body with the door's transform. RecordChanges
 * writes a frame once the door has turned far enough, and Playback puts such a frame back through
 * PlaceAt, which derived classes can replace together with RecordedPosition. Blasts reach the body
 * through PushDoorAt.
 */
#include "objects/TrapDoorScript.h"

#include <cmath>

#include "core/GameGlobals.h"
#include "core/Logger.h"
#include "core/solution/SolutionPlayback.h"
#include "core/solution/SolutionPlaybackFrame.h"
#include "engine/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "objects/BlastWave.h"
#include "objects/BombScript.h"

namespace {

constexpr float kDoorPushFactor = 3.0f;
constexpr float kMinTurn = 0.1f;

// The smallest angle between two headings, whichever way round: 359 and 1 differ by 358, which
// becomes -2 and so 2. Without the wrap, a door swinging through zero would seem to make nearly a
// full turn.
float TurnBetween(float a, float b) {
    float d = std::fmod(a - b, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d < -180.0f) d += 360.0f;
    return std::fabs(d);
}

glm::vec2 Flat(const glm::vec3& v) { return {v.x, v.y}; }

} // namespace

engine::GameObject* TrapDoorScript::door() const { return gameObject().Find("Door"); }

engine::Rigidbody2D* TrapDoorScript::doorBody() const {
    engine::GameObject* d = door();
    return d ? d->GetComponent<engine::Rigidbody2D>() : nullptr;
}

void TrapDoorScript::Start() { SyncDoorBody(); }

void TrapDoorScript::SyncDoorBody() {
    engine::Rigidbody2D* body = doorBody();
    if (!body) return;
    const engine::Transform& t = door()->transform();
    body->setPosition(Flat(t.position()));
    body->setRotation(t.eulerAngles().z);
}

// The door is frozen with the prop and keeps its own motion for the resume.
void TrapDoorScript::Pause() {
    ObstacleScript::Pause();
    engine::Rigidbody2D* body = doorBody();
    if (!body || doorFrozen_) return;
    // Read before the freeze, and only on the first Pause: a second one would save the frozen
    // body's motion over the real one.
    doorVelocity_ = body->velocity();
    doorAngularVelocity_ = body->angularVelocity();
    body->setConstraints(engine::RigidbodyConstraints2D::FreezeAll);
    doorFrozen_ = true;
    paused = true;
}

void TrapDoorScript::Resume() {
    ObstacleScript::Resume();
    engine::Rigidbody2D* body = doorBody();
    if (!body || !doorFrozen_) return;
    // The constraints go first, so that the restored velocities act on a body free to move.
    body->setConstraints(engine::RigidbodyConstraints2D::None);
    body->setVelocity(doorVelocity_);
    body->setAngularVelocity(doorAngularVelocity_);
    body->WakeUp();
    doorFrozen_ = false;
    paused = false;
}

glm::vec3 TrapDoorScript::RecordedPosition() const { return transform().position(); }

void TrapDoorScript::RecordChanges(SolutionPlaybackFrame& frame) {
    engine::GameObject* d = door();
    if (!d) return;
    const float rotation = d->transform().eulerAngles().z;
    // Compared with the last recorded angle, not the last step, so slow turns add up: at 0.04
    // degrees a step, the third step (0.12) is recorded.
    if (TurnBetween(rotation, lastRotation) < kMinTurn) return;
    frame.pList.emplace_back(PlaybackItem::obstacle, index, RecordedPosition(), rotation, PlaybackAction::Default, 0);
    lastPos = transform().position();
    lastRotation = rotation;
}

void TrapDoorScript::PlaceAt(const SolutionPlayback& playback) {
    transform().setPosition(playback.ToVector3(transform().position().z));
}

void TrapDoorScript::Playback(const SolutionPlayback& playback) {
    if (playback.item != PlaybackItem::obstacle || playback.i != index) return;
    PlaceAt(playback);
    if (engine::GameObject* d = door()) d->transform().setEulerAngles(playback.ToEulerAngle());
}

void TrapDoorScript::PushDoorAt(const BombScript& bomb, glm::vec2 point) {
    engine::Rigidbody2D* body = doorBody();
    if (!body) return;
    const glm::vec3 at(point.x, point.y, transform().position().z);
    body->AddForceAtPosition(BlastWave::Between(bomb, at).Impulse() * kDoorPushFactor, point,
                             engine::ForceMode2D::Impulse);
}

void TrapDoorScript::PushDoorEnds(const BombScript& bomb) {
    engine::GameObject* d = door();
    if (!d || !doorBody()) return;
    const glm::vec2 centre = Flat(d->transform().position());
    // The door's width is its local x scale: centred at x 10 with width 6 and no turn, its ends
    // are at 13 and 7.
    const glm::vec2 half = Flat(d->transform().right()) * d->transform().localScale().x * 0.5f;
    PushDoorAt(bomb, centre + half);
    PushDoorAt(bomb, centre - half);
}

// The door's free end takes the push; a door is no barrel.
void TrapDoorScript::BombDidExplode(BombScript& bomb) {
    Logger::Log("here");
    engine::GameObject* d = door();
    if (!d || !doorBody()) return;
    // The door reaches from the hinge against its own right axis: with the hinge at x 10, width 4
    // and no turn, the free end is at 6.
    const glm::vec2 end = Flat(transform().position()) - Flat(d->transform().right()) * d->transform().localScale().x;
    PushDoorAt(bomb, end);
}
