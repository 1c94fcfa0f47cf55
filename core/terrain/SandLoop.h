#pragma once
#include <glm/vec2.hpp>

#include "engine/Component.h"

class ISandSound;

// The digging sound after a cut: starts the looping source and fades it out
// over half a second; each new cut starts the fade again.
class SandLoop : public engine::Component {
public:
    static constexpr float duration = 0.5f;

    explicit SandLoop(ISandSound& source) : sandLoopSource_(source) {}

    // Moves the source to the cut and restarts the fade.
    void Restart(glm::vec2 cutPosition);
    bool running() const { return running_; }

private:
    engine::Routine Run();

    ISandSound& sandLoopSource_;
    bool running_ = false;
};
