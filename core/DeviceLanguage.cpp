#include "core/DeviceLanguage.h"

#include <SDL.h>

#include "core/LanguageAbbreviation.h"
#include "core/LocalizationManager.h"

std::string DeviceLanguage::Code() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    std::string code(LanguageAbbreviation::ENGLISH);
    // The first preferred locale decides, as the device's system language does.
    if (locales && locales[0].language) {
        std::string name = locales[0].language;
        if (locales[0].country) name += std::string("_") + locales[0].country;
        code = LocalizationManager::LanguageCodeForLocale(name);
    }
    SDL_free(locales);
    return code;
}
