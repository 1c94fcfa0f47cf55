#pragma once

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

    static MinerLooks Of(const MinerScript& miner);
};
