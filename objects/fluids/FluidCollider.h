#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"

namespace engine {
class ParticleSystem;
}
class AudioSource;

// The splash box of a pool: a body that plunges in throws up drops and
// sounds, more and louder the faster it comes.
class FluidCollider : public engine::Component {
public:
    static constexpr int kMaxParticles = 50;

    AudioSource* audioSource = nullptr;
    std::vector<std::string> audioClips{"splash_1", "splash_2", "splash_3"};
    engine::ParticleSystem* splashParty = nullptr;
    float splashMultiplier = 0.5f;

    // How many drops and how loud a splash of this speed is.
    static int ParticlesFor(float speed);
    float VolumeFor(float speed, bool playingBack) const;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
};
