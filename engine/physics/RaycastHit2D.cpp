/*
 * Forwards to the collider that was hit, which must not be null, so test the hit before calling
 * these.
 */
#include "engine/physics/RaycastHit2D.h"

#include "engine/physics/Collider2D.h"

namespace engine {

GameObject& RaycastHit2D::gameObject() const { return collider->gameObject(); }
const std::string& RaycastHit2D::tag() const { return collider->tag(); }
const std::string& RaycastHit2D::name() const { return collider->name(); }
int RaycastHit2D::layer() const { return collider->gameObject().layer; }

} // namespace engine
