#pragma once
#include <glm/vec3.hpp>

#include "engine/Component.h"

// The pointer shown while a solution is recorded: a ring as wide as the
// finger's cut, at the point the recording takes. It waits out of sight
// otherwise.
class RecordingMarker : public engine::Component {
public:
    static constexpr glm::vec3 away{-1000.0f, 0.0f, 0.0f};

protected:
    void Awake() override;
};
