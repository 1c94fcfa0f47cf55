#pragma once
#include <climits>

namespace engine {

// The engine's graphics settings that game code reads and sets: whether the
// platform draws on the capable path, the quality level by number and the
// global shader level of detail.
struct GraphicsSettings {
    bool capableGraphics = false;
    int qualityLevel = 1;
    int globalMaximumLOD = INT_MAX;
};

} // namespace engine
