#pragma once
#include <glm/vec3.hpp>

#include "engine/physics/LayerMask.h"
#include "objects/ObstacleScript.h"

// A heavy ball. Buried in sand on all four sides it hangs still until the
// player digs one side free; a long fall counts once for the daily tasks.
class StoneBallScript : public ObstacleScript {
public:
    bool moving = false;
    bool canTrack = true;
    bool isSurroundedBySand = false;
    glm::vec3 startPosition{0.0f};
    float targetDistanceTravelledInY = 5.0f;
    engine::LayerMask obstacleLayer;

    StoneBallScript();

protected:
    void FixedUpdate() override;

private:
    void TrackDrop();
    bool SandOnAllSides() const;
};
