/*
 * Keeps each pose relative to the parent and derives world values by walking up the parent chain.
 * World setters convert their argument into the parent's space and end in the local setters, which
 * call Changed() when the bits differ; the version it bumps tells World() that its cached matrix
 * is stale. Points reach world space through that matrix, while rotation, scale and the inverse
 * point mapping are composed link by link.
 */
#include "engine/Transform.h"

#include <atomic>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/GameObject.h"

namespace engine {
namespace {

constexpr float kDegToRad = 0.017453292519943295f;
constexpr float kRadToDeg = 57.29577951308232f;

// Degrees into [0, 360), the range the game's angle code expects back.
float NormalizeDegrees(float degrees) {
    // fmod keeps the sign: -450 gives -90 here, which the next step turns into 270.
    float d = std::fmod(degrees, 360.0f);
    if (d < 0.0f) d += 360.0f;
    // A tiny negative such as -1e-9 rounds to exactly 360 once 360 is added; this brings it back
    // to 0.
    if (d >= 360.0f) d -= 360.0f;
    return d;
}

glm::vec3 SafeDivide(const glm::vec3& a, const glm::vec3& b) {
    glm::vec3 out;
    // A zero scale axis cannot be undone, so it yields 0 instead of an infinity or NaN from the
    // division.
    for (int i = 0; i < 3; ++i) out[i] = b[i] != 0.0f ? a[i] / b[i] : 0.0f;
    return out;
}

} // namespace

glm::quat QuaternionFromEuler(const glm::vec3& degrees) {
    const glm::quat qx = glm::angleAxis(degrees.x * kDegToRad, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(degrees.y * kDegToRad, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(degrees.z * kDegToRad, glm::vec3(0, 0, 1));
    // Applied z first, then x, then y.
    return glm::normalize(qy * qx * qz);
}

glm::vec3 EulerFromQuaternion(const glm::quat& q) {
    // R = Ry * Rx * Rz; glm matrices are indexed [column][row].
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    const float m12 = m[2][1];
    // m12 is -sin(x); rounding can push it just past 1, where asin would return NaN.
    const float sx = glm::clamp(-m12, -1.0f, 1.0f);
    float x = std::asin(sx);
    float y = 0.0f;
    float z = 0.0f;
    // Near x = 90 or -90 the cosine of x vanishes and y and z turn about the same axis, so only
    // their combination survives: (90, 30, 10) reads back as (90, 20, 0).
    if (std::fabs(sx) < 0.9999999f) {
        // Both arguments carry the factor cos(x), which is positive here and cancels. As x stays
        // within 90 degrees of zero, other angles return in an equivalent form: (100, 0, 0) reads
        // as (80, 180, 180).
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: z folds into y.
        y = std::atan2(-m[0][2], m[0][0]);
    }
    return {NormalizeDegrees(x * kRadToDeg), NormalizeDegrees(y * kRadToDeg), NormalizeDegrees(z * kRadToDeg)};
}

Transform* Transform::parent() const {
    GameObject* p = owner_.parent();
    return p ? &p->transform() : nullptr;
}

// The local setters call this before they store the new value, so the old pose is still in place
// while the owner is told.
void Transform::Changed() {
    ++version_;
    owner_.StaticCollidersMoved();
}

const glm::mat4& Transform::World() const {
    static std::atomic<std::uint64_t> stamps{0};
    const Transform* p = parent();
    // The parent's matrix must be brought up to date before its stamp is compared below. A rebuild
    // gives the parent a new stamp, which makes this child rebuild in turn.
    const glm::mat4* parentWorld = p ? &p->World() : nullptr;
    if (worldValid_ && worldVersion_ == version_ && worldParent_ == p && (!p || worldParentStamp_ == p->worldStamp_))
        return world_;
    const glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition()) * glm::mat4_cast(localRotation()) *
                            glm::scale(glm::mat4(1.0f), localScale());
    world_ = parentWorld ? *parentWorld * local : local;
    worldValid_ = true;
    worldVersion_ = version_;
    worldParent_ = p;
    worldParentStamp_ = p ? p->worldStamp_ : 0;
    // One counter serves all transforms, so a new parent at a freed parent's address cannot match
    // the remembered stamp. Only uniqueness matters, hence the relaxed order.
    worldStamp_ = stamps.fetch_add(1, std::memory_order_relaxed) + 1;
    return world_;
}

glm::mat4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

glm::vec3 Transform::position() const {
    if (const Transform* p = parent()) return p->TransformPoint(localPosition());
    return localPosition();
}

void Transform::setPosition(const glm::vec3& world) {
    if (const Transform* p = parent())
        setLocalPosition(p->InverseTransformPoint(world));
    else
        setLocalPosition(world);
}

glm::quat Transform::rotation() const {
    if (const Transform* p = parent()) return p->rotation() * localRotation();
    return localRotation();
}

void Transform::setRotation(const glm::quat& world) {
    // Solves parent * local = world for local; normalizing keeps rounding from building up.
    if (const Transform* p = parent())
        setLocalRotation(glm::normalize(glm::inverse(p->rotation()) * world));
    else
        setLocalRotation(glm::normalize(world));
}

glm::vec3 Transform::eulerAngles() const { return EulerFromQuaternion(rotation()); }
void Transform::setEulerAngles(const glm::vec3& degrees) { setRotation(QuaternionFromEuler(degrees)); }
glm::vec3 Transform::localEulerAngles() const { return EulerFromQuaternion(localRotation()); }
void Transform::setLocalEulerAngles(const glm::vec3& degrees) { setLocalRotation(QuaternionFromEuler(degrees)); }

glm::vec3 Transform::lossyScale() const {
    // Multiplied per axis without regard to rotation: an unscaled child turned 90 degrees under a
    // parent scaled (2, 1, 1) still reports (2, 1, 1).
    if (const Transform* p = parent()) return p->lossyScale() * localScale();
    return localScale();
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    // Without a matrix inverse: exact for the usual translate/rotate/scale chains.
    glm::vec3 parentLocal = world;
    // The parent's inverse runs first, so the chain is undone from the root down.
    if (const Transform* p = parent()) parentLocal = p->InverseTransformPoint(world);
    // Position, rotation and scale are undone in that order: at (1, 0, 0) with no rotation and
    // scale 2, the point (5, 0, 0) becomes (2, 0, 0).
    return SafeDivide(glm::inverse(localRotation()) * (parentLocal - localPosition()), localScale());
}

glm::vec3 Transform::TransformDirection(const glm::vec3& local) const { return rotation() * local; }
glm::vec3 Transform::right() const { return TransformDirection({1.0f, 0.0f, 0.0f}); }
glm::vec3 Transform::up() const { return TransformDirection({0.0f, 1.0f, 0.0f}); }
glm::vec3 Transform::forward() const { return TransformDirection({0.0f, 0.0f, 1.0f}); }

// The step is made in world space, so a parent's scale does not stretch it: under an unrotated
// parent of scale 2, a delta of (1, 0, 0) adds 0.5 to the local x of an unrotated object.
void Transform::Translate(const glm::vec3& delta) { setPosition(position() + TransformDirection(delta)); }

void Transform::Rotate(const glm::vec3& eulerDegrees) {
    // Multiplying on the right turns about the object's own axes; on the left it would turn about
    // the parent's.
    setLocalRotation(glm::normalize(localRotation() * QuaternionFromEuler(eulerDegrees)));
}

} // namespace engine
