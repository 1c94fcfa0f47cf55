#pragma once
#include "engine/Component.h"

// Marks an empty grid cell while the editor's grid edit mode is on, so a tap
// can fill it.
class SoilCube : public engine::Component {
public:
    int px = 0;
    int py = 0;

    void Setup(int vx, int vy);
};
