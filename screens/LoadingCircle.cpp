#include "screens/LoadingCircle.h"

#include "engine/Time.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/SpriteRenderer.h"

void LoadingCircle::Update() {
    if (!loadingCircle) return;
    if (auto* square = sizeFrom ? loadingCircle->gameObject().GetComponent<engine::SpriteRenderer>() : nullptr)
        square->size = sizeFrom->size;
    loadingCircle->Rotate(glm::vec3{0.0f, 0.0f, -1.0f} * engine::Time::deltaTime() * fullDegree);
}
