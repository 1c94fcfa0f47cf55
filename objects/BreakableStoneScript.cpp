#include "objects/BreakableStoneScript.h"

#include "engine/physics/Rigidbody2D.h"
#include "objects/BlastWave.h"
#include "objects/BombScript.h"
#include "objects/CoinScript.h"

void BreakableStoneScript::BombDidExplode(BombScript& bomb) {
    const BlastWave wave = BlastWave::Between(bomb, transform().position());
    if (wave.InHole()) {
        const glm::vec3 from = bomb.transform().position();
        BreakRock({from.x, from.y}, wave.Impulse());
    } else if (rigidBody) {
        rigidBody->AddForce(wave.Impulse(), engine::ForceMode2D::Impulse);
    }
}

void BreakableStoneScript::BreakNow(glm::vec3 position, glm::vec3 euler) {
    for (const auto& held : coins)
        if (CoinScript* coin = held.get()) coin->Free();
    coins.clear();
    BreakableRockScript::BreakNow(position, euler);
}
