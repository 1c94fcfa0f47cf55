/*
 * Runs one burst of drops from emission to removal. Init tints the particle system, hooks Land
 * into it, emits the drops and starts Fade. Land casts a ray along the stretch a drop has just
 * travelled and leaves a splat where it hits. Fade shrinks the renderer, waits and calls Remove,
 * which goes through SplatterManager if there is one, so that the list entry goes with the object.
 */
#include "miners/blood/SplatterScript.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "core/GJLerp.h"
#include "core/theme/VisualRandom.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/PrefabRegistry.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "miners/MinerHost.h"
#include "miners/blood/SplatScript.h"
#include "miners/blood/SplatterManager.h"

void SplatterScript::Init(bool collides, glm::vec4 tint, int count, float scale) {
    if (splatterRenderer) splatterRenderer->transform().setLocalScale(glm::vec3(scale));
    collide = collides;
    color = tint;
    size = scale;
    if (ps) {
        ps->startColor = tint;
        // Same tint with zero alpha, so the drops fade out without changing hue.
        ps->endColor = glm::vec4(glm::vec3(tint), 0.0f);
        ps->simulateInFixedStep = true;
        // Set before Emit so that the new drops are tested from their first step. It captures a
        // bare this, so it must not be called once the script is gone.
        ps->hits = [this](const glm::vec3& from, const glm::vec3& to) { return Land(from, to); };
        ps->Emit(count);
    }
    if (splatterRenderer) splatterRenderer->material().SetColor("_Color", tint);
    const glm::quat spin = glm::angleAxis(glm::radians(VisualRandom::Range(0.0f, 360.0f)), glm::vec3(0.0f, 0.0f, 1.0f));
    transform().setRotation(transform().rotation() * spin);
    engine::GameObject* parent = MinerHost::current ? MinerHost::current->obstaclesParent() : nullptr;
    if (parent) gameObject().SetParent(parent);
    if (MinerHost::current) MinerHost::current->AddLevelObject(gameObject());
    StartCoroutine(Fade(), kFade);
}

// A drop that crosses a surface on its way ends there with a splat. The
// world is only asked, never changed, and by the physics step.
bool SplatterScript::Land(const glm::vec3& from, const glm::vec3& to) {
    if (!collide) return false;
    const glm::vec2 a{from.x, from.y};
    const glm::vec2 delta = glm::vec2(to.x, to.y) - a;
    const float distance = glm::length(delta);
    // A drop that hardly moved has no direction to cast along, and the division below would be by
    // almost nothing.
    if (distance <= 1e-5f) return false;
    const engine::RaycastHit2D hit = scene().physics().Raycast(a, delta / distance, distance, landMask);
    if (!hit) return false;
    const float s = VisualRandom::Range(0.2f, 1.0f);
    const glm::vec3 normal{hit.normal.x, hit.normal.y, 0.0f};
    // The 2D ray knows no depth, so the drop's own z at the end of its move is used.
    const glm::vec3 intersection{hit.point.x, hit.point.y, to.z};
    // From here on true is returned even when no splat is made: the drop has hit and ends either
    // way.
    if (intersection.z <= 0.0f) return true;
    engine::PrefabRegistry& prefabs = scene().engine().prefabs();
    if (!prefabs.Has(splatPrefab)) return true;
    engine::GameObject* o = prefabs.Instantiate(splatPrefab, intersection, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (SplatScript* splat = o ? o->GetComponent<SplatScript>() : nullptr)
        splat->Init(&hit.gameObject(), normal, intersection + normal * 0.001f, color, s);
    return true;
}

engine::Routine SplatterScript::Fade() {
    // The scale falls fast at first and then gently towards a thousandth of size. With 0.5 s of
    // shrinking and 4.5 s of waiting, a burst lasts about five seconds.
    float elapsed = 0.0f;
    while (elapsed < kShrink) {
        if (splatterRenderer)
            splatterRenderer->transform().setLocalScale(
                glm::vec3(size * GJLerp::EaseOutCubic(1.0f, 0.001f, elapsed, kShrink)));
        co_await engine::WaitForEndOfFrame{};
        elapsed = std::min(kShrink, elapsed + static_cast<float>(engine::Time::deltaTime()));
    }
    co_await engine::WaitForSeconds{kLinger};
    Remove();
}

void SplatterScript::Remove() {
    // Also reached early, when the manager's Trim pushes out an old burst whose Fade is still
    // running.
    StopCoroutine(kFade);
    if (SplatterManager::instance)
        SplatterManager::instance->RemoveSplatter(*this);
    else if (alive())
        scene().Destroy(&gameObject());
}
