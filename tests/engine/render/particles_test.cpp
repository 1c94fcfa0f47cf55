/*
 * Checks how particles are emitted, moved, aged and turned into quads. The tests call Emit and
 * Simulate themselves instead of running engine frames, so the elapsed time is known exactly.
 * Systems made by the fixture start with an emission rate of zero, so particles come from Emit
 * unless a test raises the rate.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"

namespace {

using namespace engine;

class RenderParticlesTest : public ::testing::Test {
protected:
    RenderParticlesTest() {
        camera_ = engine_.scene().CreateObject("Camera")->AddComponent<Camera>();
        particles_ = AddSystem();
    }
    ParticleSystem* AddSystem() {
        auto* p = engine_.scene().CreateObject("Particles")->AddComponent<ParticleSystem>();
        p->emissionRate = 0.0f;
        return p;
    }
    Engine engine_;
    Camera* camera_ = nullptr;
    ParticleSystem* particles_ = nullptr;
};

TEST_F(RenderParticlesTest, EmitStartsAtTheObjectAndStopsAtTheLimit) {
    particles_->transform().setPosition({3.0f, 4.0f, 0.0f});
    particles_->maxParticles = 5;
    particles_->Emit(8);
    // Of the 8 requested, 3 are dropped at the limit.
    ASSERT_EQ(particles_->particleCount(), 5);
    for (const Particle& p : particles_->particles()) {
        EXPECT_EQ(p.position, glm::vec3(3.0f, 4.0f, 0.0f));
        // The spread may turn the velocity but must not change its length.
        EXPECT_NEAR(glm::length(p.velocity), particles_->startSpeed, 1e-5f);
    }
}

TEST_F(RenderParticlesTest, MotionGravityAndLifetime) {
    particles_->startSpeed = 2.0f;
    // Without spread the particle flies exactly along direction, which makes the positions below
    // predictable.
    particles_->spreadAngle = 0.0f;
    particles_->direction = {1.0f, 0.0f, 0.0f};
    particles_->gravity = {0.0f, -10.0f, 0.0f};
    particles_->startLifetime = 1.0f;
    particles_->Emit(1);
    particles_->Simulate(0.5f);
    const Particle p = particles_->particles().at(0);
    EXPECT_NEAR(p.velocity.y, -5.0f, 1e-5f);
    EXPECT_NEAR(p.position.x, 1.0f, 1e-5f);
    // Velocity is updated before position: -10 * 0.5 = -5, then -5 * 0.5 = -2.5. The other order
    // would leave y at 0.
    EXPECT_NEAR(p.position.y, -2.5f, 1e-5f);
    particles_->Simulate(0.5f);
    // Its age now equals the lifetime, and that is enough to remove it.
    EXPECT_EQ(particles_->particleCount(), 0);
}

TEST_F(RenderParticlesTest, EmissionRateCarriesFractionsAcrossFrames) {
    particles_->emissionRate = 10.0f;
    // Long enough that no particle expires and disturbs the count.
    particles_->startLifetime = 100.0f;
    // Each frame is worth 10 / 60, about 0.17 of a particle. Dropping the fraction every frame
    // would never emit one.
    for (int i = 0; i < 60; ++i) particles_->Simulate(1.0f / 60.0f);
    EXPECT_NEAR(particles_->particleCount(), 10, 1);
    particles_->Stop();
    particles_->Simulate(1.0f);
    // Stop ends emission but leaves the living particles alone.
    EXPECT_NEAR(particles_->particleCount(), 10, 1);
}

TEST_F(RenderParticlesTest, ColourAndSizeFadeOverTheLifetime) {
    particles_->startColor = {1.0f, 1.0f, 1.0f, 1.0f};
    particles_->endColor = {0.0f, 0.0f, 1.0f, 0.0f};
    particles_->startSize = 1.0f;
    particles_->endSize = 3.0f;
    particles_->startSpeed = 0.0f;
    particles_->Emit(1);
    // The halfway values below rely on a default lifetime of 1 second, as none is set here.
    particles_->Simulate(0.5f);
    std::vector<RenderItem> items;
    particles_->AppendRenderItems(*camera_, items);
    ASSERT_EQ(items.size(), 1u);
    const Mesh& m = *items[0].mesh;
    ASSERT_EQ(m.colors().size(), 4u);
    EXPECT_EQ(m.colors()[0], glm::vec4(0.5f, 0.5f, 1.0f, 0.5f));
    EXPECT_EQ(m.bounds().size(), glm::vec3(2.0f, 2.0f, 0.0f));
}

TEST_F(RenderParticlesTest, DirectionsAreNotTheSameInEverySystem) {
    // Unseeded: two systems must not replay the same scatter.
    ParticleSystem* other = AddSystem();
    particles_->Emit(20);
    other->Emit(20);
    int same = 0;
    for (int i = 0; i < 20; ++i)
        same += particles_->particles()[static_cast<std::size_t>(i)].velocity ==
                other->particles()[static_cast<std::size_t>(i)].velocity;
    // One differing pair is enough, so a chance match does not fail the test.
    EXPECT_LT(same, 20);
}

} // namespace
