#include "engine/physics/Physics2D.h"

namespace engine {

Physics2D::Physics2D(Scene& scene) : scene_(scene) {}
Physics2D::~Physics2D() = default;
void Physics2D::Step(float) {}

} // namespace engine
