#pragma once
#include "objects/sound/MaterialType.h"

// One sound sample: the live strength and the stored form that solution
// records keep (strength in hundredths, rounded up).
class SoundFrame {
public:
    SoundFrame() = default;
    // A live sample: marked changed until a recorder stores it.
    SoundFrame(MaterialType material, float strength);
    // A stored sample.
    SoundFrame(int savedMaterial, int savedStrength);

    MaterialType materialType = MaterialType::other;
    float speed = 0.0f;
    int savedMaterialType = 0;
    int savedSpeed = 0;
    int savedSoundType = 0;
    bool changed = false;
};
