#pragma once
#include "objects/ObstacleScript.h"

// A plank lying free: shaped from its record when it starts; light and slow
// to turn while it floats.
class BoardScript : public ObstacleScript {
public:
    float savedMass = 0.0f;
    float savedDrag = 0.0f;
    bool isInWater = false;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

protected:
    void Start() override;

private:
    void Shape();
};
