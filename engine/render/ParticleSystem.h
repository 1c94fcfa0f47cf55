#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <random>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

struct Particle {
    glm::vec3 position{0.0f};
    glm::vec3 velocity{0.0f};
    float age = 0.0f;
    float lifetime = 1.0f;
};

// CPU particles in world space, drawn as quads facing the camera. Purely
// visual: directions come from an unseeded generator, never the level's.
class ParticleSystem : public Renderer {
public:
    float emissionRate = 10.0f; // particles per second while playing
    float startLifetime = 1.0f; // seconds
    float startSpeed = 2.0f;    // world units per second
    glm::vec3 direction{0.0f, 1.0f, 0.0f};
    float spreadAngle = 360.0f; // degrees around `direction`, in the xy plane
    glm::vec3 gravity{0.0f};    // world units per second squared
    glm::vec4 startColor{1.0f};
    glm::vec4 endColor{1.0f, 1.0f, 1.0f, 0.0f};
    float startSize = 0.5f;
    float endSize = 0.5f;
    int maxParticles = 500;
    // Particles start anywhere in this box around the object (its own
    // rotation applied), world units; zero emits from the object's point.
    glm::vec2 shapeSize{0.0f};
    // Particles that look for what they hit move by the physics step, where
    // the world may be asked; the others move by the frame.
    bool simulateInFixedStep = false;
    // Asked for each particle's move; true ends the particle there.
    std::function<bool(const glm::vec3& from, const glm::vec3& to)> hits;

    void Play() {
        playing_ = true;
        paused_ = false;
    }
    void Stop() { playing_ = false; }
    bool isPlaying() const { return playing_ && !paused_; }
    // Holds every particle where it is, emitting nothing, until Play or Resume.
    void Pause() { paused_ = true; }
    void Resume() { paused_ = false; }
    bool isPaused() const { return paused_; }
    // Emits `count` particles at once at the object's position.
    void Emit(int count);
    void Clear() { particles_.clear(); }
    // Ages, moves and emits; run from Update with the frame time.
    void Simulate(float deltaSeconds);

    const std::vector<Particle>& particles() const { return particles_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }

    void AppendRenderItems(const Camera& camera, std::vector<RenderItem>& out) override;

protected:
    void Update() override;
    void FixedUpdate() override;
    std::shared_ptr<Material> MakeDefaultMaterial() const override;

private:
    std::vector<Particle> particles_;
    std::shared_ptr<Mesh> mesh_ = std::make_shared<Mesh>("Particles");
    std::mt19937 random_{std::random_device{}()};
    float emitDebt_ = 0.0f;
    bool playing_ = true;
    bool paused_ = false;
};

} // namespace engine
