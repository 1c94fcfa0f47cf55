#pragma once
#include <functional>

#include <glm/vec2.hpp>

class SandLoop;

// What a cut that removed sand sets off: a burst of debris (made by the
// level objects' debris code) and the digging sound.
class DiggingEffects {
public:
    // amount: debris pieces; radius: the cutter's radius.
    std::function<void(glm::vec2 cutPosition, int amount, float radius)> debrisBurst;
    SandLoop* sandLoop = nullptr;

    void Play(glm::vec2 cutPosition, int amount, float radius) const;
};
