/*
 * Connects text lookups to the store: a key becomes one database row, then a map of texts by
 * language code, and an unknown key yields no row.
 */
#include "store/LocalizationDatabase.h"

#include <array>

#include "store/LocalDB.h"

namespace {

// ToRow asks for exactly these codes, so a language missing here never reaches the lookup.
constexpr std::array<std::string_view, 12> kCodes = {"en", "zh-Hans", "zh-Hant", "fr", "de", "it",
                                                     "ja", "ko",      "pt",      "ru", "es", "sv"};

} // namespace

void LocalizationDatabase::Install(LocalDB& db) {
    LocalizationManager::SetSource([&db](std::string_view key) -> std::optional<LocalizationManager::Row> {
        const auto row = db.GetLocalizationForKey(key);
        if (!row) return std::nullopt;
        return ToRow(*row);
    });
}

void LocalizationDatabase::Remove() { LocalizationManager::SetSource(nullptr); }

LocalizationManager::Row LocalizationDatabase::ToRow(const Localization& row) {
    LocalizationManager::Row out;
    for (std::string_view code : kCodes) out.emplace(std::string(code), row.GetLocalizedValue(code));
    return out;
}
