/*
 * Runs the fire of one prop as a step counter whose meaning depends on the prop's fireState: up
 * while burning, down while healing, up again while dissolving. Step turns the counter into
 * fireProgress, and BurnProgress or DissolveLook turns that into colours. Init must run first to
 * sort the pieces into colliders, sprites and flames; FlamableScript then calls FireOn, FireOff
 * and Dissolve as its state changes. Glow and sound fade separately, in routines on the frame
 * clock.
 */
#include "objects/fire/FireParty.h"

#include <algorithm>
#include <cmath>

#include "core/GJLerp.h"
#include "core/LevelLayers.h"
#include "core/PhysicsConstant.h"
#include "core/PlayerSwitches.h"
#include "core/audio/AudioSource.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/PrefabRegistry.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "objects/ObstacleHost.h"
#include "objects/fire/FirePart.h"
#include "objects/fire/FlamablePartScript.h"
#include "objects/fire/FlamableScript.h"

namespace {

constexpr float kFadeSeconds = 1.0f;
constexpr const char* kFireClip = "fire_loop";
const glm::vec4 kBlack{0.0f, 0.0f, 0.0f, 1.0f};

// Here t is a progress from 0 to 1, hence the duration of 1.
glm::vec4 Ease(const glm::vec4& from, const glm::vec4& to, float t) {
    glm::vec4 out;
    for (int i = 0; i < 4; ++i) out[i] = GJLerp::EaseInOut(from[i], to[i], t, 1.0f);
    return out;
}

// Visits the parts that still exist together with their renderer, so the callbacks can take plain
// references.
template <class Each>
void ForPieces(const std::vector<engine::Ref<FirePart>>& parts, Each&& each) {
    for (const auto& held : parts)
        if (FirePart* part = held.get(); part && part->theRenderer) each(*part, *part->theRenderer.get());
}

} // namespace

void FireParty::Init(const std::vector<FlamablePartScript*>& flamables, FlamableScript& prop) {
    flameScript = &prop;
    engine::PrefabRegistry& prefabs = scene().engine().prefabs();
    for (FlamablePartScript* piece : flamables) {
        engine::GameObject& object = piece->gameObject();
        // Dissolve later treats the two lists in opposite ways: it enables the inflamable
        // colliders and disables the others.
        if (auto* collider = object.GetComponent<engine::Collider2D>())
            (piece->inflamable ? inflamables : colliders).emplace_back(collider);
        auto* renderer = object.GetComponent<engine::Renderer>();
        if (!renderer) continue;
        // Sprites get no FirePart; BurnProgress changes their alpha instead of darkening them.
        if (dynamic_cast<engine::SpriteRenderer*>(renderer)) {
            spriteParts.emplace_back(renderer);
            continue;
        }
        engine::GameObject* flames = prefabs.Instantiate("FirePart", object.transform().position());
        if (!flames) continue;
        if (ObstacleHost::current) ObstacleHost::current->AddLevelObject(*flames);
        auto* part = flames->GetComponent<FirePart>();
        if (!part) part = flames->AddComponent<FirePart>();
        part->Init(object);
        fireParts.emplace_back(part);
    }
    meshColor = !fireParts.empty() && fireParts.front() ? fireParts.front()->color : glm::vec4(1.0f);
    // The first sprite's colour and alpha stand for the whole list when BurnProgress writes it.
    if (!spriteParts.empty() && spriteParts.front()) {
        spriteColor = spriteParts.front()->material().color;
        startAlpha = spriteColor.a;
    }
    if (!audioSource) audioSource = gameObject().AddComponent<AudioSource>();
    audioSource->clip = kFireClip;
    audioSource->loop = true;
}

void FireParty::FireOn() {
    // Converts the darkening reached so far into burn steps; after a full healing fireProgress is
    // 0, so the burn starts from 0.
    counter = static_cast<int>(std::ceil(fireProgress * burnTime));
    // Flames again on a prop that was put out and caught fire once more.
    for (const auto& part : fireParts)
        if (part) part->Play();
    FlamableScript* prop = flameScript.get();
    // Step counts nothing for such a prop while it burns, so the glow is what changes its colour.
    if (prop && !prop->combustible) StartGlow(true);
    if (PlayerSwitches::soundOn && audioSource) {
        audioSource->volume = 0.0f;
        audioSource->Play();
        StartSound(1.0f);
    }
}

void FireParty::FireOff() {
    FadeFire();
    StopCoroutine("Fade_Glow");
    FlamableScript* prop = flameScript.get();
    if (prop && !prop->combustible) StartGlow(false);
    // Keeps the same darkness on the slower clock: put out at step 30 of 60, progress is 0.5 and
    // healing counts down from 150 of 300.
    counter = static_cast<int>(std::ceil(fireProgress * healTime));
    StartSound(0.0f);
}

void FireParty::Dissolve() {
    FadeFire();
    // The counter stands at burnTime when a burn completes, and the dissolve has to count from 0.
    counter = 0;
    for (const auto& collider : inflamables)
        if (collider) collider->setEnabled(true);
    for (const auto& held : colliders) {
        engine::Collider2D* collider = held.get();
        if (!collider) continue;
        collider->setEnabled(false);
        if (engine::Rigidbody2D* body = collider->attachedRigidbody()) body->setSimulated(false);
    }
    // Burnt pieces crumble away: they fade out over the dissolve.
    ForPieces(fireParts, [](FirePart&, engine::Renderer& renderer) {
        // DissolveLook fades through alpha, which would not show on a material drawn without
        // blending.
        engine::Material& m = renderer.material();
        m.blend = platform::BlendMode::Alpha;
        m.renderQueue = engine::Material::kTransparentQueue;
    });
    StartSound(0.0f);
}

// Ends the fades where they are instead of starting new ones; FlamableScript calls this just
// before Remove.
void FireParty::StopFire() {
    FadeFire();
    StopCoroutine("Fade_Glow");
    StopCoroutine("Fade_Sound");
}

void FireParty::FadeFire() {
    for (const auto& part : fireParts)
        if (part) part->Stop();
}

void FireParty::Pause() {
    paused = true;
    for (const auto& part : fireParts)
        if (part) part->Pause();
}

void FireParty::Resume() {
    paused = false;
    for (const auto& part : fireParts)
        if (part) part->Resume();
}

void FireParty::Dissolved() {
    if (FlamableScript* prop = flameScript.get()) prop->fireState = FireState::dissolved;
    const int hidden = LevelLayers::Get(PhysicsConstant::HiddenLayer);
    for (const auto& part : fireParts) {
        if (!part) continue;
        part->gameObject().layer = hidden;
        if (part->theRenderer) part->theRenderer->setEnabled(false);
    }
}

// The flames were instantiated without the party as their parent, so each one is destroyed
// explicitly.
void FireParty::Remove() {
    for (const auto& part : fireParts)
        if (part) scene().Destroy(&part->gameObject());
    fireParts.clear();
    scene().Destroy(&gameObject());
}

void FireParty::FixedUpdate() {
    if (!paused) Step();
}

void FireParty::Step() {
    FlamableScript* prop = flameScript.get();
    if (!prop) return;
    switch (prop->fireState) {
    case FireState::burning:
        if (!prop->combustible) return;
        ++counter;
        fireProgress = std::clamp(static_cast<float>(counter) / burnTime, 0.0f, 1.0f);
        BurnProgress();
        if (counter >= burnTime) prop->FireDone();
        return;
    case FireState::healing:
        --counter;
        fireProgress = std::clamp(static_cast<float>(counter) / healTime, 0.0f, 1.0f);
        // The prop can catch fire again from here, and BurnProgress below runs once more with
        // progress 0 to bring the pieces back to their own colours. A prop that only glowed has
        // counter 0 and gets here on its first healing step.
        if (counter <= 0) {
            counter = 0;
            prop->fireState = FireState::flamable;
        }
        BurnProgress();
        return;
    case FireState::dissolving:
    case FireState::dissolved:
        ++counter;
        fireProgress = std::clamp(static_cast<float>(counter) / dissolveTime, 0.0f, 1.0f);
        DissolveLook();
        // The equality makes this happen once, at step 15, although the counter runs on to 315
        // before Remove.
        if (counter == dissolveTime) Dissolved();
        if (counter >= dissolveTime + healTime) Remove();
        return;
    case FireState::fireproof:
    case FireState::flamable: return;
    }
}

void FireParty::BurnProgress() {
    if (fireParts.empty()) return;
    const float alpha = GJLerp::EaseInOut(startAlpha, 0.0f, fireProgress, 1.0f);
    for (const auto& sprite : spriteParts)
        if (sprite) sprite->material().color = glm::vec4(glm::vec3(spriteColor), alpha);
    ForPieces(fireParts, [&](FirePart& part, engine::Renderer& renderer) {
        glm::vec4 c = Ease(part.color, kBlack, fireProgress);
        // The glow adds to red, green and blue and is capped at 1: a red of 0.5 with a glow of 0.9
        // gives 1.
        c = glm::min(c + glm::vec4(glm::vec3(glow), 0.0f), glm::vec4(1.0f));
        c.a = part.color.a;
        renderer.material().color = c;
    });
}

void FireParty::DissolveLook() {
    ForPieces(fireParts, [&](FirePart& part, engine::Renderer& renderer) {
        glm::vec4 c = renderer.material().color;
        // Scaled from the stored alpha, not the current one, so the steps don't compound: at 5 of
        // 15, two thirds of it remain.
        c.a = part.color.a * (1.0f - fireProgress);
        renderer.material().color = c;
    });
}

void FireParty::StartGlow(bool on) {
    // Two running fades would both write `glow`, so the old one stops first.
    StopCoroutine("Fade_Glow");
    StartCoroutine(Fade_Glow(on), "Fade_Glow");
}

void FireParty::StartSound(float endVolume) {
    StopCoroutine("Fade_Sound");
    StartCoroutine(Fade_Sound(endVolume), "Fade_Sound");
}

engine::Routine FireParty::Fade_Glow(bool on) {
    // Starting from the current glow lets a fade that interrupts another carry on without a jump.
    const glm::vec4 from = glow;
    const glm::vec4 to = on ? glowColor : kBlack;
    float elapsed = 0.0f;
    while (elapsed < kFadeSeconds) {
        co_await engine::NextFrame{};
        // The cap makes the last pass land on the target however long the frame was.
        elapsed = std::min(elapsed + engine::Time::deltaTime(), kFadeSeconds);
        glow = Ease(from, to, elapsed / kFadeSeconds);
        // Applied here because Step skips BurnProgress for a burning prop that is not combustible.
        BurnProgress();
    }
}

engine::Routine FireParty::Fade_Sound(float endVolume) {
    if (!audioSource) co_return;
    const float from = audioSource->volume;
    float elapsed = 0.0f;
    while (elapsed < kFadeSeconds) {
        co_await engine::NextFrame{};
        elapsed = std::min(elapsed + engine::Time::deltaTime(), kFadeSeconds);
        audioSource->SetVolume(GJLerp::EaseInOut(from, endVolume, elapsed, kFadeSeconds));
    }
    // The loop is stopped only after the fade has reached silence, so it doesn't break off
    // audibly.
    if (endVolume == 0.0f) audioSource->Stop();
}
