#pragma once
#include "core/audio/ClipRecipe.h"
#include "platform/audio/AudioClip.h"

// Renders a recipe into samples. The same recipe always gives the same
// samples: its noise comes from the recipe's own seed.
class ClipSynth {
public:
    static platform::AudioClip Render(const ClipRecipe& recipe, int sampleRate);
};
