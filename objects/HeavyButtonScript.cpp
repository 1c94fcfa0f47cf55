/*
 * Shapes a bar from its record's length and radius, tints it with its menu button's colour and
 * keeps the button on it. Setup sizes the visible parts and the colliders from the same two
 * numbers, so what is seen and what collides agree. After that, LateUpdate asks the host to place
 * the button again every frame.
 */
#include "objects/HeavyButtonScript.h"

#include <vector>

#include "engine/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "objects/ObstacleHost.h"

namespace {

constexpr float kShade = 0.7f;

void Tint(engine::GameObject* part, glm::vec4 color) {
    if (!part) return;
    if (auto* renderer = part->GetComponent<engine::Renderer>()) renderer->material().color = color;
}

} // namespace

void HeavyButtonScript::Setup(Obstacle* record, int obstacleIndex) {
    buttonIndex = obstacleIndex;
    ObstacleScript::Setup(record, obstacleIndex);
    // Shape reads `obstacle` without testing it, so it must not run when the base setup leaves no
    // record.
    if (obstacle) Shape();
}

void HeavyButtonScript::Shape() {
    const float length = obstacle->length, radius = obstacle->radius;
    // Parts that are already assigned are kept; the others are looked up by name, and a part that
    // is not found is skipped.
    if (!leftCylinder) leftCylinder = gameObject().Find("LeftCylinder");
    if (!rightCylinder) rightCylinder = gameObject().Find("RightCylinder");
    if (!midCube) midCube = gameObject().Find("MidCube");
    if (leftCylinder) {
        leftCylinder->transform().setLocalPosition({-length / 2, 0, 0});
        // The diameter goes to x and z, and the cylinder keeps its own y scale.
        leftCylinder->transform().setLocalScale({2 * radius, leftCylinder->transform().localScale().y, 2 * radius});
    }
    if (rightCylinder) {
        rightCylinder->transform().setLocalPosition({length / 2, 0, 0});
        rightCylinder->transform().setLocalScale({2 * radius, rightCylinder->transform().localScale().y, 2 * radius});
    }
    if (midCube) {
        midCube->transform().setLocalPosition(glm::vec3(0.0f));
        midCube->transform().setLocalScale({length, 2 * radius, midCube->transform().localScale().z});
    }
    // The body is the bar and its two round ends.
    if (auto* box = gameObject().GetComponent<engine::BoxCollider2D>()) box->setSize({length, 2 * radius});
    // The circles take alternate ends in the order they are returned, the first on the left. With
    // length 6 and radius 1 they sit at -3 and 3, so the whole body is 8 long.
    float side = -1.0f;
    for (auto* end : gameObject().GetComponents<engine::CircleCollider2D>()) {
        end->setRadius(radius);
        end->setOffset({side * length / 2, 0.0f});
        side = -side;
    }
    const glm::vec4 color =
        (ObstacleHost::current ? ObstacleHost::current->menuButtonColor(buttonIndex) : glm::vec4(1.0f)) * kShade;
    for (engine::GameObject* part : {leftCylinder, rightCylinder, midCube}) Tint(part, color);
}

void HeavyButtonScript::LateUpdate() {
    if (ObstacleHost::current) ObstacleHost::current->PlaceMenuButton(gameObject(), buttonIndex);
}
