#pragma once
#include <string_view>

#include "objects/sound/MaterialType.h"

// The sound material of a collider, read from its tag (exact, case-sensitive).
class FloorMaterial {
public:
    explicit FloorMaterial(std::string_view tag);

    MaterialType materialType = MaterialType::other;
};
