/*
 * Fills a hole with drops when it starts, in a number taken from the record's area, and holds
 * references to them. Each physics step it compares the global effect pause with its own flag and
 * passes changes on to the drops. Disabling or destroying the hole destroys the drops it still
 * holds.
 */
#include "objects/fluids/WaterHoleScript.h"

#include <algorithm>
#include <cmath>

#include "core/GJMath.h"
#include "core/GJRandom.h"
#include "core/Obstacle.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/PrefabRegistry.h"
#include "engine/Scene.h"
#include "objects/EffectPause.h"
#include "objects/ObstacleHost.h"
#include "objects/ObstacleScript.h"
#include "objects/fluids/WaterDropScript.h"

float WaterHoleScript::AreaOf(float length, float height, float radius) {
    // Length 4, height 3 and radius 1 give 20 + 3.14 - 4 = 19.14, hence 20 drops; radius 0 leaves
    // plain length times height.
    return (length + radius) * (height + radius) + GJMath::PI * radius * radius - (2.0f * radius) * (2.0f * radius);
}

int WaterHoleScript::DropsFor(float holeArea) {
    // Written as a negation so that NaN also yields no drops.
    if (!(holeArea > 0.0f)) return 0;
    // Capped while still a float, since a huge area would not fit in an int.
    return static_cast<int>(std::min(std::ceil(holeArea), static_cast<float>(kMaxDrops)));
}

void WaterHoleScript::Start() {
    if (!obstacleScript) obstacleScript = gameObject().GetComponent<ObstacleScript>();
    const Obstacle* record = obstacleScript ? obstacleScript->obstacle : nullptr;
    if (!record) return;
    const float length = record->length, height = record->height(), r = record->radius;
    area = AreaOf(length, height, r);
    const int count = DropsFor(area);
    const glm::vec3 centre = transform().position();
    const glm::vec3 right = transform().right(), up = transform().up();
    engine::PrefabRegistry& prefabs = scene().engine().prefabs();
    for (int i = 0; i < count; ++i) {
        // Separate statements fix the order of the random draws; as arguments of one call their
        // order would be up to the compiler.
        const float a = GJRandom::Value(1.0f);
        const float b = GJRandom::Value(1.0f);
        const float x = GJRandom::Range(-length, length);
        // Halved below, so the base point lies between half the height under the centre and the
        // centre itself. The polar offset of up to r is added to that.
        const float y = GJRandom::Range(-height, 0.0f);
        glm::vec3 at = centre + right * (0.5f * x) + up * (0.5f * y) + right * (GJMath::Cos(360.0f * a) * b * r) +
                       up * (GJMath::Sin(360.0f * a) * b * r);
        at.z -= 2.0f;
        engine::GameObject* drop = prefabs.Instantiate("WaterDrop", at);
        if (!drop) continue;
        if (ObstacleHost::current) ObstacleHost::current->AddLevelObject(*drop);
        // Drops without the script stay in the level but are neither paused nor removed from here.
        if (auto* script = drop->GetComponent<WaterDropScript>()) drops.emplace_back(script);
    }
}

void WaterHoleScript::FixedUpdate() {
    const bool hold = EffectPause::Now();
    // Acts only on a change, so each drop gets one Pause or Resume per switch.
    if (hold == paused) return;
    paused = hold;
    for (const auto& held : drops) {
        WaterDropScript* drop = held.get();
        // The reference can be empty once a drop is gone.
        if (!drop) continue;
        if (paused)
            drop->Pause();
        else
            drop->Resume();
    }
}

void WaterHoleScript::RemoveDrops() {
    for (const auto& held : drops)
        if (WaterDropScript* drop = held.get()) scene().Destroy(&drop->gameObject());
    // Emptying the list makes a second call, from OnDestroy after OnDisable, do nothing.
    drops.clear();
}

void WaterHoleScript::OnDisable() { RemoveDrops(); }
void WaterHoleScript::OnDestroy() { RemoveDrops(); }
