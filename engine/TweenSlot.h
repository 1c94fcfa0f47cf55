#pragma once
#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "engine/Ease.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace engine {

enum class TweenKind : std::uint8_t { Move, MoveLocal, Scale, Fade, Value, Call, Sequence };

// One of the tween engine's fixed slots.
struct TweenSlot {
    std::uint32_t serial = 0;
    bool used = false;
    bool fresh = false;         // created during the current update pass
    bool started = false;       // delay over, start value taken
    std::uint64_t sequence = 0; // the sequence that drives it, 0 when free running
    TweenKind kind = TweenKind::Value;

    bool hasTarget = false;
    Ref<GameObject> target;
    const GameObject* targetKey = nullptr; // to kill by object after it is destroyed
    glm::vec3 from3{0.0f};
    glm::vec3 to3{0.0f};
    float from = 0.0f;
    float to = 0.0f;
    bool hasFrom = false;
    std::function<float()> getter;
    std::function<void(float)> setter;
    std::function<void()> onComplete;
    EaseFunction ease;

    float delay = 0.0f;
    float duration = 0.0f;
    float elapsed = 0.0f;
    bool ignoreTimeScale = false;

    std::vector<std::uint64_t> steps; // sequence members in order
    std::size_t currentStep = 0;
};

} // namespace engine
