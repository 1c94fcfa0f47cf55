/*
 * Turns the fan in Update and sends out air particles in fixed steps, both at rest while the host
 * shows a solution. A particle's sideways lane sets its starting place and is also handed to its
 * script along with the velocity.
 */
#include "objects/TurbineScript.h"

#include "core/GJRandom.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/PrefabRegistry.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "objects/AirParticleScript.h"
#include "objects/ObstacleHost.h"

namespace {

bool Showing() { return ObstacleHost::current && ObstacleHost::current->isShowingSolution(); }

} // namespace

void TurbineScript::Start() {
    if (!fan) fan = gameObject().Find("Fan");
}

void TurbineScript::Update() {
    if (Showing() || !fan) return;
    fan->transform().Rotate({0.0f, kFanTurn * engine::Time::deltaTime(), 0.0f});
}

void TurbineScript::FixedUpdate() {
    if (Showing()) return;
    // Odd counts spawn: the first step, at 0, only counts and the second one spawns. The counter
    // stands still during a solution.
    const bool spawn = counter % 2 == 1;
    ++counter;
    if (!spawn) return;
    engine::GameObject* air = scene().engine().prefabs().Instantiate("AirParticle", transform().position(),
                                                                     transform().rotation(), &gameObject());
    if (!air) return;
    air->name = "Air Particle";
    const float lane = GJRandom::Range(-1.0f, 1.0f);
    const glm::vec3 right = transform().right(), up = transform().up();
    // Lanes from -1 to 1 cover 2 units to each side: lane 0.5 starts 1 unit to the right.
    air->transform().setPosition(transform().position() + right * (2.0f * lane));
    auto* particle = air->GetComponent<AirParticleScript>();
    if (!particle) particle = air->AddComponent<AirParticleScript>();
    particle->Setup(glm::vec2(up.x, up.y) * kBlowSpeed, lane);
}
