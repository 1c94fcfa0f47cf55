#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

class ObstacleScript;
class WaterDropScript;

// A rounded area of the cave filled with loose water drops, made on its
// first frame from the record's size; digging frees them.
class WaterHoleScript : public engine::Component {
public:
    // However big the record, a hole makes no more drops than this.
    static constexpr int kMaxDrops = 300;

    ObstacleScript* obstacleScript = nullptr;
    float area = 0.0f;
    std::vector<engine::Ref<WaterDropScript>> drops;
    bool paused = false;

    // The area the record covers and the drops it makes (rounded up, capped).
    static float AreaOf(float length, float height, float radius);
    static int DropsFor(float area);

protected:
    void Start() override;
    void FixedUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void RemoveDrops();
};
