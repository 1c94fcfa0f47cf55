/*
 * Runs one debris fragment's look, shrinking and hit sounds. Awake finds the body and renderer
 * when they are not set, so it must run before Init, which paints the fragment and starts its
 * life. Update then shrinks the model, and hits from collisions or from DebrisDeflection end in
 * CollisionSound.
 */
#include "objects/debris/SplitterPart.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "core/GJLerp.h"
#include "core/PlayerSwitches.h"
#include "core/audio/AudioSource.h"
#include "core/audio/ClipChooser.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "objects/ObstacleHost.h"

namespace {

constexpr float kLoudHit = 8.0f;
constexpr float kGone = 0.00001f;

} // namespace

void SplitterPart::Awake() {
    if (!thisRigidbody) thisRigidbody = gameObject().GetComponent<engine::Rigidbody2D>();
    if (!thisRenderer && model) thisRenderer = model->GetComponent<engine::Renderer>();
}

void SplitterPart::Init(float fragmentSize, float life) {
    if (thisRenderer) {
        engine::Material& look = thisRenderer->material();
        // A colour of its own wins; otherwise the fragment takes the host's sand look, and without
        // a host it keeps the look it has.
        if (material) {
            look.color = *material;
        } else if (ObstacleHost::current) {
            const SurfaceLook sand = ObstacleHost::current->sandLook();
            look.SetTexture("_MainTex", sand.texture);
            look.SetColor("_Color", sand.color);
        }
    }
    size = fragmentSize;
    lifeTime = life;
    elapsed_ = 0.0f;
    shrinking_ = true;
    if (model) model->transform().setLocalScale(glm::vec3(size));
}

void SplitterPart::Update() {
    if (!shrinking_ || !model) return;
    // Capped at lifeTime, so the last step lands on the end size. Unscaled time keeps the
    // shrinking independent of the game's time scale.
    elapsed_ = std::min(elapsed_ + engine::Time::unscaledDeltaTime(), lifeTime);
    model->transform().setLocalScale(glm::vec3(GJLerp::EaseInCubic(size, kGone, elapsed_, lifeTime)));
    // The body goes with its burst, on the physics clock.
    if (elapsed_ >= lifeTime) shrinking_ = false;
}

void SplitterPart::OnCollisionEnter2D(const engine::Collision2D& collision) {
    // This minimum speed holds only for collisions; hits through DebrisDeflection have none.
    if (glm::length(collision.relativeVelocity) >= kLoudHit && gameObject().activeInHierarchy() && collision.collider)
        CollisionSound(*collision.collider, collision.relativeVelocity);
}

void SplitterPart::CollisionSound(const engine::Collider2D& collider, glm::vec2 velocity) {
    if (!PlayerSwitches::soundOn || !audioSource) return;
    const std::string& tag = collider.tag();
    const std::vector<std::string>* clips = tag == "soil"    ? &sandClips
                                            : tag == "stone" ? &stoneClips
                                            : tag == "wood"  ? &woodClips
                                            : tag == "metal" ? &metalClips
                                                             : nullptr;
    if (!clips || clips->empty()) return;
    // A clip of another surface is left to finish, but a hit on the same surface may cut in.
    if (audioSource->isPlaying() && audioClips && audioClips != clips) return;
    audioClips = clips;
    const int pick = ClipChooser::Choose(*clips, audioSource->clip);
    if (pick < 0) return;
    audioSource->clip = (*clips)[static_cast<std::size_t>(pick)];
    // Faster and larger fragments are louder: speed 20 and size 0.5 give 0.2.
    audioSource->volume = std::clamp(glm::length(velocity) * 0.02f * size, 0.0f, 1.0f);
    audioSource->Play();
}
