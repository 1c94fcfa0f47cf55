/*
 * Hands whatever enters the trigger to DebrisDeflection, which ignores non-fragments; without a
 * collider of its own the object bounces nothing.
 */
#include "objects/debris/SplitterCollider.h"

#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "objects/debris/DebrisDeflection.h"

void SplitterCollider::OnTriggerEnter2D(engine::Collider2D& other) {
    auto* own = gameObject().GetComponent<engine::Collider2D>();
    if (own) DebrisDeflection::Enter(*own, transform().position(), other);
}
