/*
 * Scrolls the lava texture against the ball's rotation and hands its rolling to BallMotion in the
 * physics step. The scroll starts from the material's own offset, builds up in `offset` and is
 * written back every frame.
 */
#include "objects/LavaBallScript.h"

#include "core/GJMath.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "objects/BallMotion.h"

namespace {

engine::Material* LavaMaterial(const engine::GameObject& ball) {
    auto* renderer = ball.GetComponentInChildren<engine::Renderer>();
    return renderer ? &renderer->material() : nullptr;
}

} // namespace

void LavaBallScript::Start() {
    if (engine::Material* m = LavaMaterial(gameObject())) offset = m->mainTextureOffset;
}

void LavaBallScript::FixedUpdate() {
    ObstacleScript::FixedUpdate();
    if (rigidBody) BallMotion::Update(moving, *rigidBody);
}

// Against the ball's own turn, so the pattern holds its world direction.
void LavaBallScript::Update() {
    const glm::vec3 up = transform().up();
    const float a = GJMath::GetAngle(up.x, up.y);
    // Scaled by frame time, so the drift does not depend on the frame rate: at 0.1 a second, ten
    // seconds at a steady angle scroll one whole texture.
    offset -= glm::vec2(GJMath::Cos(-a), GJMath::Sin(-a)) * (engine::Time::deltaTime() * moveY);
    if (engine::Material* m = LavaMaterial(gameObject())) m->mainTextureOffset = offset;
}
