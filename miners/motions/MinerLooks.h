#pragma once
#include <vector>

namespace engine {
class Renderer;
}
class MinerScript;

// The renderers that the exit walk and the burn fade: the body, the helmet
// and the lamp's spot. Any of them may be missing.
struct MinerLooks {
    engine::Renderer* body = nullptr;
    engine::Renderer* helmet = nullptr;
    engine::Renderer* spot = nullptr;
    // Everything of the figure that burns: the body and, on a miner with
    // limbs, every part they carry but the helmet.
    std::vector<engine::Renderer*> figure;

    static MinerLooks Of(const MinerScript& miner);
};
