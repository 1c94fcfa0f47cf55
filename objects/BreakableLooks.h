#pragma once
#include <memory>

namespace engine {
class Texture;
}

// Drawn looks of the props that break, made once: they must read at a glance
// on a phone as ice, and as rock that is not the cave's own.
class BreakableLooks {
public:
    // Pale frozen blue with white streaks and a few cracks.
    static std::shared_ptr<engine::Texture> Ice();
    // Dark crack lines on clear ground, over a breakable rock's face.
    static std::shared_ptr<engine::Texture> Cracks();
    // The cracks on a stone's round face, with its outline and a sheen.
    static std::shared_ptr<engine::Texture> StoneCracks();
};
