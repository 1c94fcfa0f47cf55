/*
 * Looks up themes and card art by position, putting the first entry in place of a bad index. Only
 * an empty theme list is logged.
 */
#include "core/theme/ThemePack.h"

#include "core/Logger.h"

const Theme& ThemePack::GetTheme(int themeIndex) const {
    // Static because a reference to it is returned and must outlive the call.
    static const Theme fallback;
    if (themeList.empty()) {
        Logger::Error("ThemePack '" + title + "' holds no theme");
        return fallback;
    }
    if (themeIndex < 0 || themeIndex >= static_cast<int>(themeList.size())) return themeList.front();
    // Refers into themeList, so it is valid only until that vector changes.
    return themeList[static_cast<std::size_t>(themeIndex)];
}

std::string ThemePack::GetThemeArtSprite(int stageIndex) const {
    if (stageMineartList.empty()) return {};
    if (stageIndex < 0 || stageIndex >= static_cast<int>(stageMineartList.size()))
        return stageMineartList.front().stageArtSprite;
    return stageMineartList[static_cast<std::size_t>(stageIndex)].stageArtSprite;
}
