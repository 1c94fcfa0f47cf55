#pragma once
#include <vector>

#include <glm/vec4.hpp>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class Collider2D;
class Renderer;
} // namespace engine
class AudioSource;
class FirePart;
class FlamablePartScript;
class FlamableScript;

// The fire of one prop, made when it first catches fire: flames on every
// piece, the darkening while it burns and the lightening while it heals,
// the dissolve once it has burnt down, and the crackle. It counts physics
// steps, and holds while its prop's fire is paused.
class FireParty : public engine::Component {
public:
    static constexpr int burnTime = 60;
    static constexpr int healTime = 300;
    static constexpr int dissolveTime = 15;

    std::vector<engine::Ref<FirePart>> fireParts;
    std::vector<engine::Ref<engine::Collider2D>> colliders;
    std::vector<engine::Ref<engine::Collider2D>> inflamables;
    std::vector<engine::Ref<engine::Renderer>> spriteParts;
    // The glow of a prop that burns without burning down.
    glm::vec4 glowColor{0.9f, 0.35f, 0.05f, 1.0f};
    AudioSource* audioSource = nullptr;
    engine::Ref<FlamableScript> flameScript;

    float fireProgress = 0.0f;
    int counter = 0;
    float startAlpha = 1.0f;
    glm::vec4 meshColor{1.0f};
    glm::vec4 spriteColor{1.0f};
    // Added to every burning piece's colour (the glow).
    glm::vec4 glow{0.0f, 0.0f, 0.0f, 1.0f};
    bool paused = false;

    void Init(const std::vector<FlamablePartScript*>& flamables, FlamableScript& prop);
    void FireOn();
    void FireOff();
    void Dissolve();
    void StopFire();
    void FadeFire();
    void Pause();
    void Resume();
    void Dissolved();
    void Remove();
    // Darkens the pieces by fireProgress.
    void BurnProgress();

protected:
    void FixedUpdate() override;

private:
    engine::Routine Fade_Glow(bool on);
    engine::Routine Fade_Sound(float endVolume);
    void StartGlow(bool on);
    void StartSound(float endVolume);
    void DissolveLook();
    void Step();
};
