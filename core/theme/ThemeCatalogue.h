#pragma once
#include "core/theme/ThemePack.h"

// The themes the game ships, one or more per stage (a stage's theme_index
// picks one): each its own sand, rock and cave-wall look. The texture names
// are those the main scene's texture list holds.
class ThemeCatalogue {
public:
    static ThemePack Shipped();
};
