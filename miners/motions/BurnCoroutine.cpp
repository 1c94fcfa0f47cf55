#include "miners/motions/BurnCoroutine.h"

#include "core/GJLerp.h"
#include "engine/Engine.h"
#include "engine/PrefabRegistry.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "miners/MinerHost.h"
#include "miners/MinerScript.h"
#include "miners/MinerSoundScript.h"
#include "miners/motions/MinerLooks.h"
#include "miners/motions/MotionPhase.h"

namespace {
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

engine::Routine BurnCoroutine::GetRoutine(const std::vector<float>&) { return Burn(miner); }

engine::Routine BurnCoroutine::Burn(MinerScript& miner) {
    engine::Ref<engine::ParticleSystem> flames = StartFlames(miner);
    if (flames && MinerHost::current && MinerHost::current->isPlayingSolution())
        miner.Invoke("StopFlames", 1.0f, [flames] {
            if (flames) flames->Stop();
        });
    if (miner.minerSoundScript) miner.minerSoundScript->PlayFireSound();

    const MinerLooks looks = MinerLooks::Of(miner);
    const glm::vec4 from = looks.body ? looks.body->material().GetColor("_Color") : glm::vec4(1.0f);
    co_await MotionPhase::Steps(kDarkenDuration, [&](float t) {
        if (looks.body) looks.body->material().SetColor("_Color", from * GJLerp::EaseInQuad(1.0f, 0.0f, t, kDarkenDuration));
    });
    if (flames) flames->Stop();
    // Our materials have no dissolve pass: the body fades out instead.
    co_await MotionPhase::Steps(kDissolveDuration, [&](float t) {
        if (!looks.body) return;
        glm::vec4 c = looks.body->material().GetColor("_Color");
        c.a = GJLerp::LinearTween(1.0f, 0.0f, t, kDissolveDuration);
        looks.body->material().SetColor("_Color", c);
    });
    miner.gameObject().SetActive(false);
}
