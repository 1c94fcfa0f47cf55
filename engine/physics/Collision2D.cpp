/*
 * Forwards the contact's object, tag, name and layer from the other side's collider, which must
 * not be null.
 */
#include "engine/physics/Collision2D.h"

#include "engine/physics/Collider2D.h"

namespace engine {

GameObject& Collision2D::gameObject() const { return collider->gameObject(); }
const std::string& Collision2D::tag() const { return collider->tag(); }
const std::string& Collision2D::name() const { return collider->name(); }
int Collision2D::layer() const { return collider->gameObject().layer; }

} // namespace engine
