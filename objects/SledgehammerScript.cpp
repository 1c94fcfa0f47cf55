#include "objects/SledgehammerScript.h"

#include <algorithm>
#include <vector>

#include "engine/GameObject.h"
#include "engine/physics/BoxCollider2D.h"

namespace {

// Shorter than this the head would swallow the handle.
constexpr float kShortest = 3.0f;

void Place(engine::GameObject* part, glm::vec2 centre, glm::vec2 size) {
    if (!part) return;
    const float z = part->transform().localPosition().z;
    part->transform().setLocalPosition({centre.x, centre.y, z});
    part->transform().setLocalScale({size.x, size.y, 1.0f});
}

} // namespace

void SledgehammerScript::Setup(Obstacle* record, int obstacleIndex) {
    ObstacleScript::Setup(record, obstacleIndex);
    if (obstacle) Shape();
}

void SledgehammerScript::Shape() {
    const float length = std::max(obstacle->length, kShortest);
    const float headX = length / 2 - headLength / 2;
    const glm::vec2 handleCentre{-headLength / 2, 0.0f};
    const glm::vec2 handleSize{length - headLength, handleThickness};
    const glm::vec2 headSize{headLength, headWidth};
    // The body: the handle and the head, in that order.
    std::vector<engine::BoxCollider2D*> boxes = gameObject().GetComponents<engine::BoxCollider2D>();
    if (boxes.size() >= 2) {
        boxes[0]->setSize(handleSize);
        boxes[0]->setOffset(handleCentre);
        boxes[1]->setSize(headSize);
        boxes[1]->setOffset({headX, 0.0f});
    }
    Place(gameObject().Find("Handle"), handleCentre, handleSize);
    Place(gameObject().Find("Grip"), {-length / 2 + 0.9f, 0.0f}, {1.6f, handleThickness + 0.12f});
    Place(gameObject().Find("Head"), {headX, 0.0f}, headSize);
    // Darker striking faces on both ends of the head read as steel, not a block.
    Place(gameObject().Find("HeadFaceTop"), {headX, headWidth / 2 - 0.15f}, {headLength + 0.1f, 0.3f});
    Place(gameObject().Find("HeadFaceBottom"), {headX, -headWidth / 2 + 0.15f}, {headLength + 0.1f, 0.3f});
}
