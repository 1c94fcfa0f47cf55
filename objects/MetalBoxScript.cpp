/*
 * Swaps the collider's shared material while the box is pushed and puts back the one remembered in
 * Start, so Start has to run before the first StopPush. A box without a collider only logs.
 */
#include "objects/MetalBoxScript.h"

#include "core/Logger.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"

engine::Collider2D* MetalBoxScript::BoxCollider() const { return gameObject().GetComponent<engine::Collider2D>(); }

void MetalBoxScript::Start() {
    if (engine::Collider2D* c = BoxCollider()) srcMaterial = c->sharedMaterial();
}

void MetalBoxScript::StartPush() {
    Logger::Log("Start push metal box - increase friction");
    if (engine::Collider2D* c = BoxCollider()) c->setSharedMaterial(pushedMaterial);
}

void MetalBoxScript::StopPush() {
    Logger::Log("Stopped push metal box - reset friction");
    if (engine::Collider2D* c = BoxCollider()) c->setSharedMaterial(srcMaterial);
}
