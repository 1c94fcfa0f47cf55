#include "objects/BreakableRockScript.h"

#include <any>

#include <glm/geometric.hpp>

#include "core/GJMath.h"
#include "objects/ObstacleHost.h"
#include "core/Logger.h"
#include "engine/Engine.h"
#include "engine/PrefabRegistry.h"
#include "engine/Scene.h"
#include "objects/BlastWave.h"
#include "objects/BombScript.h"

void BreakableRockScript::Awake() {
    ObstacleScript::Awake();
    // The miners' tools send the direction of the hit.
    Answer("BreakRock", [this](const std::any& arg) {
        const auto* direction = std::any_cast<glm::vec2>(&arg);
        const glm::vec3 p = transform().position();
        BreakRock({p.x, p.y}, direction ? *direction : glm::vec2(0.0f));
    });
}

void BreakableRockScript::BreakRock(glm::vec2 pos, glm::vec2 force) {
    const float angle = GJMath::GetAngle(force.x, force.y);
    // Without a runtime nothing records the break, and it always happens.
    if (ObstacleHost::current && !ObstacleHost::current->TriggerBreakRock(*this, pos, angle)) return;
    const float length = glm::length(force);
    const glm::vec2 unit = length > 0.0f ? force / length : glm::vec2(0.0f);
    BreakNow({pos.x, pos.y, 0.0f}, {unit.x, unit.y, 0.0f});
}

void BreakableRockScript::BombDidExplode(BombScript& bomb) {
    Logger::Log("BombDidExplode()" + gameObject().name);
    const BlastWave wave = BlastWave::Between(bomb, transform().position());
    const glm::vec3 from = bomb.transform().position();
    if (wave.InHole()) BreakRock({from.x, from.y}, wave.Impulse());
}

void BreakableRockScript::BreakNow(glm::vec3, glm::vec3) {
    // A replayed break of a rock that a replayed blast already broke.
    if (!gameObject().activeSelf()) return;
    Logger::Log("BreakNow()" + gameObject().name);
    const glm::vec3 at = transform().position();
    if (engine::GameObject* debris = scene().engine().prefabs().Instantiate("RockSplitter", at)) {
        if (ObstacleHost::current) ObstacleHost::current->AddLevelObject(*debris);
    }
    gameObject().SetActive(false);
}
