#include "screens/LoadingCircle.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

void LoadingCircle::Update() {
    if (loadingCircle) loadingCircle->Rotate(glm::vec3{0.0f, 0.0f, -1.0f} * engine::Time::deltaTime() * fullDegree);
    // Interface pictures do not turn: an image's fill sweeps round instead.
    if (auto* image = gameObject().GetComponent<engine::ui::Image>()) {
        turn_ = std::fmod(turn_ + engine::Time::deltaTime(), 1.0f);
        image->fillAmount = turn_;
    }
}
