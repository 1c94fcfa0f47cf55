/*
 * Burns a miner in two timed phases: the figure darkens within 0.25 s, then fades out over 1 s,
 * after which the miner's object is switched off. The renderers and their starting colours are
 * gathered once, before the first wait, and both phases work on that same list. Flames, sound,
 * eyes and ragdoll are optional, and the burn runs its course without them.
 */
#include "miners/motions/BurnCoroutine.h"

#include "core/GJLerp.h"
#include "engine/Engine.h"
#include "engine/PrefabRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "miners/MinerHost.h"
#include "miners/MinerScript.h"
#include "miners/MinerSoundScript.h"
#include "miners/body/EyeScript.h"
#include "miners/body/Ragdoll.h"
#include "miners/motions/MinerLooks.h"
#include "miners/motions/MotionPhase.h"

namespace {
// Gives null when the prefab is not registered or holds no particle system; the search includes
// inactive children.
engine::ParticleSystem* StartFlames(MinerScript& miner) {
    engine::PrefabRegistry& prefabs = miner.scene().engine().prefabs();
    if (!prefabs.Has("ParticleFlame")) return nullptr;
    engine::GameObject* flame = prefabs.Instantiate("ParticleFlame", miner.transform().position(),
                                                    glm::quat(1.0f, 0.0f, 0.0f, 0.0f), &miner.gameObject());
    engine::ParticleSystem* particles = flame ? flame->GetComponentInChildren<engine::ParticleSystem>(true) : nullptr;
    if (particles) particles->Play();
    return particles;
}
} // namespace

// Burn is static and its frame refers to the miner, not to this object, so a running burn does not
// depend on the handler keeping the object.
engine::Routine BurnCoroutine::GetRoutine(const std::vector<float>&) { return Burn(miner); }

engine::Routine BurnCoroutine::Burn(MinerScript& miner) {
    engine::Ref<engine::ParticleSystem> flames = StartFlames(miner);
    if (flames && MinerHost::current && MinerHost::current->isPlayingSolution())
        miner.Invoke("StopFlames", 1.0f, [flames] {
            if (flames) flames->Stop();
        });
    if (miner.minerSoundScript) miner.minerSoundScript->PlayFireSound();
    if (miner.eyeScript) miner.eyeScript->Bounce();

    const MinerLooks looks = MinerLooks::Of(miner);
    std::vector<glm::vec4> from;
    // from[i] belongs to figure[i]. Each shade is worked out from the starting colour, so the
    // steps do not compound.
    for (engine::Renderer* r : looks.figure) from.push_back(r->material().GetColor("_Color"));
    co_await MotionPhase::Steps(kDarkenDuration, [&](float t) {
        const float shade = GJLerp::EaseInQuad(1.0f, 0.0f, t, kDarkenDuration);
        for (std::size_t i = 0; i < looks.figure.size(); ++i)
            looks.figure[i]->material().SetColor("_Color", from[i] * shade);
    });
    if (flames) flames->Stop();
    if (miner.eyeScript) miner.eyeScript->gameObject().SetActive(false);
    if (miner.ragdoll) miner.ragdoll->Hide();
    // Our materials have no dissolve pass: the charred figure fades out instead.
    for (engine::Renderer* r : looks.figure) {
        r->material().blend = platform::BlendMode::Alpha;
        r->material().renderQueue = engine::Material::kTransparentQueue;
    }
    co_await MotionPhase::Steps(kDissolveDuration, [&](float t) {
        for (engine::Renderer* r : looks.figure) {
            glm::vec4 c = r->material().GetColor("_Color");
            // The darkening scaled alpha along with the colour, so alpha is written afresh from 1
            // while the charred colour stays.
            c.a = GJLerp::LinearTween(1.0f, 0.0f, t, kDissolveDuration);
            r->material().SetColor("_Color", c);
        }
    });
    miner.gameObject().SetActive(false);
}
