#pragma once
#include <memory>

#include "engine/render/Texture.h"

namespace engine {

// The cave's textures, drawn from noise at start-up (no art ships with the
// game). All tile seamlessly; sizes must be powers of two for clean tiling.
class ProceduralTextures {
public:
    static std::shared_ptr<Texture> Sand(int size = 512);
    static std::shared_ptr<Texture> Rock(int size = 256);
    // Height map of Rock for bumpy side walls (grey).
    static std::shared_ptr<Texture> RockBump(int size = 256);
    static std::shared_ptr<Texture> Background(int size = 256);

    // Pale patterns for the themes to tint: layered sand and pebbly sand,
    // layered rock and crystalline rock (each with its height map).
    static std::shared_ptr<Texture> SandLayers(int size = 256);
    static std::shared_ptr<Texture> SandPebbles(int size = 256);
    static std::shared_ptr<Texture> RockLayers(int size = 256, bool bump = false);
    static std::shared_ptr<Texture> RockCrystal(int size = 256, bool bump = false);
};

} // namespace engine
