#pragma once
#include "objects/ObstacleScript.h"

// A heavy bar with rounded ends that carries a main-menu button: the
// button's colour, darkened, and the button drawn where the bar lies.
class HeavyButtonScript : public ObstacleScript {
public:
    engine::GameObject* leftCylinder = nullptr;
    engine::GameObject* rightCylinder = nullptr;
    engine::GameObject* midCube = nullptr;
    int buttonIndex = -1;

    void Setup(Obstacle* record, int obstacleIndex) override;

protected:
    void LateUpdate() override;

private:
    void Shape();
};
