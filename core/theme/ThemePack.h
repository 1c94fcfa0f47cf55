#pragma once
#include <string>
#include <vector>

#include "core/theme/StageArtData.h"
#include "core/theme/Theme.h"

// The themes of the stages and the art of their cards.
class ThemePack {
public:
    std::string title;
    std::vector<Theme> themeList;
    std::vector<StageArtData> stageMineartList;

    // An index out of range falls back to the first entry; empty lists give a default.
    const Theme& GetTheme(int themeIndex) const;
    std::string GetThemeArtSprite(int stageIndex) const;
};
