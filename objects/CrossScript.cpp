/*
 * Takes blast pushes at both door ends and puts the hub back at its local origin every frame,
 * leaving its rotation alone.
 */
#include "objects/CrossScript.h"

#include "engine/GameObject.h"

void CrossScript::Update() {
    if (engine::GameObject* hub = door()) hub->transform().setLocalPosition(glm::vec3(0.0f));
}

void CrossScript::BombDidExplode(BombScript& bomb) { PushDoorEnds(bomb); }
