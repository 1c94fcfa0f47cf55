/*
 * Simulates particles on the CPU and draws them as one mesh of coloured quads. Each step ages and
 * moves the live particles, removes the finished ones, then emits new ones at the configured rate.
 * Either the frame update or the fixed update drives it, depending on a flag. Positions are in
 * world space, so particles already emitted do not follow the object.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/Time.h"

namespace engine {
namespace {

constexpr float kDegToRad = 0.017453292519943295f;

} // namespace

std::shared_ptr<Material> ParticleSystem::MakeDefaultMaterial() const { return Material::Transparent("Particles"); }

void ParticleSystem::Emit(int count) {
    const glm::vec3 origin = transform().position();
    // The emission angle comes from direction's x and y alone; its length has no effect on speed.
    const float base = std::atan2(direction.y, direction.x);
    // A spread of 90 degrees means up to 45 to either side.
    const float halfSpread = std::clamp(spreadAngle, 0.0f, 360.0f) * 0.5f * kDegToRad;
    std::uniform_real_distribution<float> angle(-halfSpread, halfSpread);
    std::uniform_real_distribution<float> across(-0.5f, 0.5f);
    const glm::vec3 right = transform().right(), up = transform().up();
    const bool area = shapeSize.x > 0.0f || shapeSize.y > 0.0f;
    // Once maxParticles is reached, the rest of the request is dropped.
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        const float a = base + angle(random_);
        glm::vec3 at = origin;
        if (area) at += right * (across(random_) * shapeSize.x) + up * (across(random_) * shapeSize.y);
        // The minimum lifetime keeps the age / lifetime division in drawing away from zero.
        particles_.push_back(
            Particle{at, glm::vec3(std::cos(a), std::sin(a), 0.0f) * startSpeed, 0.0f, std::max(startLifetime, 1e-3f)});
    }
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0.0f || paused_) return;
    for (Particle& p : particles_) {
        const glm::vec3 from = p.position;
        p.age += dt;
        // Velocity is updated first, so this step's movement already includes its gravity.
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        // The test covers the whole path of the step, not just its end; a hit ages the particle
        // out so the erase below removes it.
        if (hits && p.age < p.lifetime && hits(from, p.position)) p.age = p.lifetime;
    }
    // Done before emitting, so expired particles free room under maxParticles in the same step.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    // Comes after the movement, so existing particles live on when emission stops.
    if (!playing_ || emissionRate <= 0.0f) return;
    // Carries fractions between steps: at 50 per second and dt 0.016 the debt goes 0.8, then 1.6,
    // which emits 1 and keeps 0.6.
    emitDebt_ += emissionRate * dt;
    const int due = static_cast<int>(emitDebt_);
    emitDebt_ -= static_cast<float>(due);
    Emit(due);
}

void ParticleSystem::Update() {
    if (!simulateInFixedStep) Simulate(Time::deltaTime());
}

void ParticleSystem::FixedUpdate() {
    if (simulateInFixedStep) Simulate(Time::fixedDeltaTime());
}

void ParticleSystem::AppendRenderItems(const Camera&, std::vector<RenderItem>& out) {
    if (particles_.empty()) return;
    std::vector<glm::vec3> vertices;
    std::vector<glm::vec2> uv;
    std::vector<glm::vec4> colors;
    std::vector<std::uint32_t> triangles;
    vertices.reserve(particles_.size() * 4);
    for (const Particle& p : particles_) {
        const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
        // Size and colour blend linearly over life: size 1 to 0 at half age gives 0.5, so half is
        // 0.25.
        const float half = (startSize + (endSize - startSize) * t) * 0.5f;
        const glm::vec4 c = startColor + (endColor - startColor) * t;
        const auto base = static_cast<std::uint32_t>(vertices.size());
        // The camera looks along z, so quads in the xy plane face it.
        vertices.insert(vertices.end(),
                        {p.position + glm::vec3(-half, -half, 0), p.position + glm::vec3(half, -half, 0),
                         p.position + glm::vec3(half, half, 0), p.position + glm::vec3(-half, half, 0)});
        uv.insert(uv.end(), {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
        colors.insert(colors.end(), 4, c);
        triangles.insert(triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    mesh_->SetVertices(std::move(vertices));
    mesh_->SetUV(std::move(uv));
    mesh_->SetColors(std::move(colors));
    mesh_->SetTriangles(std::move(triangles));
    mesh_->RecalculateBounds();
    // Identity matrix, because the vertices are already in world space.
    out.push_back(MakeItem(mesh_, glm::mat4(1.0f)));
}

} // namespace engine
