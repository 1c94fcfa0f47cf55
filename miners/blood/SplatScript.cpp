/*
 * Lays a blood splat on a surface, fades it out and removes it. Init places and tints the splat,
 * starts Fade and signs up with the SplatterManager if there is one. Fade repaints both renderers
 * each frame, moves the drip and ends in Remove, which can also be called earlier to cut the fade
 * short.
 */
#include "miners/blood/SplatScript.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "core/GJLerp.h"
#include "core/theme/VisualRandom.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "miners/MinerHost.h"
#include "miners/blood/SplatterManager.h"

namespace {

// The turn that takes the object's up (0, 1, 0) to `to`.
glm::quat UpTo(glm::vec3 to) {
    const float len = glm::length(to);
    // A zero normal has no direction to divide out, so the splat stays unturned.
    if (len <= 1e-6f) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    to /= len;
    const glm::vec3 up{0.0f, 1.0f, 0.0f};
    const float d = glm::dot(up, to);
    // Opposite vectors have no usable cross product as an axis, so a half turn about x is taken
    // instead.
    if (d < -0.99999f) return glm::angleAxis(glm::pi<float>(), glm::vec3(1.0f, 0.0f, 0.0f));
    if (d > 0.99999f) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    return glm::angleAxis(std::acos(d), glm::normalize(glm::cross(up, to)));
}

} // namespace

void SplatScript::Init(engine::GameObject* parent, glm::vec3 surfaceNormal, glm::vec3 at, glm::vec4 tint, float scale) {
    normal = surfaceNormal;
    color = tint;
    size = scale;
    pos = at;
    Paint(color);
    engine::Transform& t = transform();
    t.setPosition(at);
    t.setLocalScale(glm::vec3(scale));
    const glm::quat facing = UpTo(normal);
    const float spin = glm::radians(VisualRandom::Range(0.0f, 360.0f));
    // The spin is about the up axis after facing has turned it, so the splat stays flat on the
    // surface and only its outline varies.
    t.setRotation(glm::angleAxis(spin, facing * glm::vec3(0.0f, 1.0f, 0.0f)) * facing);
    // It becomes a sibling of `parent`, not its child.
    gameObject().SetParent(parent ? parent->parent() : nullptr);
    if (MinerHost::current) MinerHost::current->AddLevelObject(gameObject());
    StartCoroutine(Fade(), kFade);
    if (SplatterManager::instance) SplatterManager::instance->AddSplat(*this);
}

void SplatScript::Paint(const glm::vec4& c) {
    // Our surfaces have no glow of their own: the colour carries the fade.
    for (engine::Renderer* r : {renderer1, renderer2})
        if (r) r->material().SetColor("_Color", c);
}

// Timed by frames: the splat is a look only.
engine::Routine SplatScript::Fade() {
    float elapsed = 0.0f;
    // Read in world space, so Init has to place the splat before it starts this routine.
    const glm::vec3 start = trn ? trn->transform().position() : transform().position();
    // Floors and ceilings hold their blood; walls let it run.
    const glm::vec3 end = normal.y != 0.0f ? start : start + glm::vec3(0.0f, -1.0f, 0.0f) * size * 0.5f;
    while (elapsed < duration) {
        // Replaces whatever alpha the tint came with.
        color.a = GJLerp::EaseInOutCubic(1.0f, 0.0f, elapsed, duration);
        if (trn) trn->transform().setPosition(GJLerp::EaseOutCubic(start, end, elapsed, duration));
        Paint(color);
        co_await engine::WaitForEndOfFrame{};
        elapsed = std::min(duration, elapsed + static_cast<float>(engine::Time::deltaTime()));
    }
    Remove();
}

void SplatScript::Remove() {
    StopCoroutine(kFade);
    // A manager takes over the removal when there is one; otherwise the object is destroyed here,
    // if it still lives.
    if (SplatterManager::instance)
        SplatterManager::instance->RemoveSplat(*this);
    else if (alive())
        scene().Destroy(&gameObject());
}
