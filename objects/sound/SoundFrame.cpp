/*
 * Builds a sound sample from a live strength or from stored values, filling both forms each way.
 */
#include "objects/sound/SoundFrame.h"

#include <cmath>

// Rounding up loses precision: 0.123 is stored as 13, which reads back as 0.13.
SoundFrame::SoundFrame(MaterialType material, float strength) :
    materialType(material), speed(strength), savedMaterialType(static_cast<int>(material)),
    savedSpeed(static_cast<int>(std::ceil(strength * 100.0f))), changed(true) {}

SoundFrame::SoundFrame(int savedMaterial, int savedStrength) :
    materialType(static_cast<MaterialType>(savedMaterial)), speed(static_cast<float>(savedStrength) * 0.01f),
    savedMaterialType(savedMaterial), savedSpeed(savedStrength) {}
