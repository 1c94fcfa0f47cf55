/*
 * Takes the light's direction from the forward axis of its object's transform.
 */
#include "engine/render/Light.h"

namespace engine {

glm::vec3 Light::direction() const { return transform().forward(); }

} // namespace engine
