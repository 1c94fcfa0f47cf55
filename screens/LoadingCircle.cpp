#include "screens/LoadingCircle.h"

#include "engine/Time.h"
#include "engine/Transform.h"

void LoadingCircle::Update() {
    if (loadingCircle) loadingCircle->Rotate(glm::vec3{0.0f, 0.0f, -1.0f} * engine::Time::deltaTime() * fullDegree);
}
