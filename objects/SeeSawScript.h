#pragma once
#include "objects/TrapDoorScript.h"

// A plank on a pin: shaped from its record when it starts; its frames carry
// the plank's own position, which moves as it tips.
class SeeSawScript : public TrapDoorScript {
public:
    void BombDidExplode(BombScript& bomb) override;

protected:
    void Start() override;
    glm::vec3 RecordedPosition() const override;
    void PlaceAt(const SolutionPlayback& playback) override;

private:
    void Shape();
};
