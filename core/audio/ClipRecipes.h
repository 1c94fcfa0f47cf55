#pragma once
#include <vector>

#include "core/audio/ClipRecipe.h"

// Every clip the game plays. Names are "<group>_<n>" for lists, so a group
// is found by its prefix.
class ClipRecipes {
public:
    static const std::vector<ClipRecipe>& All();
};
