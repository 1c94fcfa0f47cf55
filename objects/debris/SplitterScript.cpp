/*
 * Fills one burst with its fragments and ends it after a counted number of physics steps. Awake
 * draws the life, which Init, InitIce and InitRock then hand on to each fragment, so it has to run
 * before them. Init places sand by itself, while ice and rock both go through Scatter, which also
 * pushes the pieces. Fragments are made as children of the burst and placed in its local space.
 */
#include "objects/debris/SplitterScript.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "core/GJLerp.h"
#include "core/GJMath.h"
#include "core/PlayerSwitches.h"
#include "core/audio/AudioSource.h"
#include "core/audio/SoundRandom.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/PrefabRegistry.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "objects/debris/DebrisRandom.h"
#include "objects/debris/SplitterPart.h"

namespace {

constexpr float kTiny = 0.00001f;
// A fragment this close to where the break came from is pushed as if it were this far.
constexpr float kNearest = 1.0f;
// Both limits bound a squared distance: 20 is reached about 4.5 units from the centre, and pieces
// beyond that still get a twentieth of the impulse.
constexpr float kFarthest = 20.0f;

float Spin() { return DebrisRandom::Value() * 360.0f; }

} // namespace

void SplitterScript::Awake() {
    lifeTime = DebrisRandom::Range(1.0f, 2.0f);
    const float step = engine::Time::fixedDeltaTime();
    // The 0.001 absorbs float error in the division, which could otherwise round up to an extra
    // step: 1.5 seconds at 0.02 per step gives 75, not 76. With no step length the burst ends on
    // its first FixedUpdate.
    stepsLeft_ = step > 0.0f ? static_cast<int>(std::ceil(lifeTime / step - 0.001f)) : 1;
    if (!audioSource) audioSource = gameObject().GetComponent<AudioSource>();
    if (!audioSource) audioSource = gameObject().AddComponent<AudioSource>();
}

void SplitterScript::FixedUpdate() {
    if (--stepsLeft_ <= 0) scene().Destroy(&gameObject());
}

// Slot 0 reuses `part` if it is set and otherwise fills it; later slots make a new child. The
// result is null if nothing was made or it has no SplitterPart, and the callers then leave the
// burst with the pieces it has.
SplitterPart* SplitterScript::Fragment(std::size_t i) {
    if (i == 0 && part) return part;
    engine::GameObject* made = scene().engine().prefabs().Instantiate(
        gameObject().name + partSuffix, transform().position(), transform().rotation(), &gameObject());
    SplitterPart* fragment = made ? made->GetComponent<SplitterPart>() : nullptr;
    if (i == 0) part = fragment;
    return fragment;
}

void SplitterScript::Init(int amount, float radius) {
    for (int i = 0; i < amount; ++i) {
        SplitterPart* fragment = Fragment(static_cast<std::size_t>(i));
        if (!fragment) return;
        const float theta = Spin();
        const float rho = GJLerp::EaseOutQuad(1.0f, radius, DebrisRandom::Value(), 1.0f);
        fragment->transform().setLocalEulerAngles({0.0f, 0.0f, theta});
        fragment->transform().setLocalPosition(
            {rho * GJMath::Cos(theta), rho * GJMath::Sin(theta), 5.0f + DebrisRandom::Range(-4.5f, 4.5f)});
        fragment->Init(DebrisRandom::Range(0.4f, 0.8f), lifeTime);
        parts.emplace_back(fragment);
    }
}

void SplitterScript::Scatter(std::size_t count, glm::vec3 extent, glm::vec2 sizeRange, glm::vec3 from, glm::vec3 centre,
                             glm::vec2 force, float spread) {
    for (std::size_t i = 0; i < count; ++i) {
        SplitterPart* fragment = Fragment(i);
        if (!fragment) return;
        fragment->transform().setLocalEulerAngles({0.0f, 0.0f, Spin()});
        fragment->transform().setLocalPosition({DebrisRandom::Range(-0.5f, 0.5f) * extent.x,
                                                DebrisRandom::Range(-0.5f, 0.5f) * extent.y,
                                                DebrisRandom::Range(-0.5f, 0.5f) * extent.z});
        fragment->Init(DebrisRandom::Range(sizeRange.x, sizeRange.y), lifeTime);
        parts.emplace_back(fragment);
        const glm::vec3 at = fragment->transform().position();
        const glm::vec3 away3 = at - from;
        const float len = glm::length(away3);
        // A piece lying on `from` has no direction and would divide by zero, so it gets `force`
        // alone. The length is taken in 3D, so an offset in depth weakens the push in the plane.
        const glm::vec2 away = len <= kTiny ? glm::vec2(0.0f) : glm::vec2(away3.x, away3.y) / len;
        const glm::vec3 off = at - centre;
        const float e = std::clamp(glm::dot(off, off), kNearest, kFarthest);
        if (fragment->thisRigidbody)
            fragment->thisRigidbody->AddForce((force + away * spread) / e, engine::ForceMode2D::Impulse);
    }
}

void SplitterScript::InitIce(const engine::Transform& ice, glm::vec3 pos, glm::vec2 force) {
    // Turned before Scatter, which reads the pieces' world positions to work out their push.
    transform().setRotation(ice.rotation());
    const glm::vec3 scale = ice.localScale();
    const auto count = static_cast<std::size_t>(std::ceil(glm::length(scale) * 5.0f));
    Scatter(count, scale, {0.4f, 0.8f}, pos, pos, force, 10.0f);
}

void SplitterScript::InitRock(glm::vec3 pos, glm::vec3 bombPos, glm::vec2 force, glm::vec3 rockScale, float size) {
    transform().setPosition(pos);
    // Five pieces per unit of the scale's diagonal: a scale of (2, 1, 2) has length 3 and makes
    // 15.
    const auto count = static_cast<std::size_t>(std::ceil(glm::length(rockScale) * 5.0f));
    Scatter(count, rockScale, glm::vec2(0.6f, 1.5f) * size, bombPos, pos, force * 0.1f, 2.0f);
}

void SplitterScript::BreakRock() {
    if (!PlayerSwitches::soundOn || !audioSource) return;
    audioSource->clip = breakClip;
    // Varies the pitch upwards from 0.7; a draw of 500 gives 0.9.
    audioSource->pitch = 0.7f + 0.4f * static_cast<float>(SoundRandom::Range(0, 1001)) / 1000.0f;
    audioSource->Play();
}
