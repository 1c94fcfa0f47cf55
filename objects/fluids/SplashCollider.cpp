/*
 * Looks up the body on its own object unless one was already assigned.
 */
#include "objects/fluids/SplashCollider.h"

#include "engine/GameObject.h"
#include "engine/physics/Rigidbody2D.h"

void SplashCollider::Awake() {
    if (!thisRigidBody) thisRigidBody = gameObject().GetComponent<engine::Rigidbody2D>();
}
