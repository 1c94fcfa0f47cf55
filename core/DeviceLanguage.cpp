/*
 * Turns the first locale SDL reports into a text column code through LocalizationManager, keeping
 * English when SDL, the list or its first language is missing.
 */
#include "core/DeviceLanguage.h"

#include "core/LanguageAbbreviation.h"
#include "core/LocalizationManager.h"
#include "platform/sdl/SdlLibrary.h"

std::string DeviceLanguage::Code() {
    const platform::SdlLibrary* sdl = platform::SdlLibrary::Get();
    SDL_Locale* locales = sdl ? sdl->GetPreferredLocales() : nullptr;
    std::string code(LanguageAbbreviation::ENGLISH);
    // The first preferred locale decides, as the device's system language does.
    if (locales && locales[0].language) {
        std::string name = locales[0].language;
        // Language "en" with country "US" becomes "en_US".
        if (locales[0].country) name += std::string("_") + locales[0].country;
        code = LocalizationManager::LanguageCodeForLocale(name);
    }
    if (sdl) sdl->free(locales);
    return code;
}
