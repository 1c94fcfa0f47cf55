/*
 * Picks the text of a row by language code. ColumnFor turns the code into a pointer to member, and
 * GetLocalizedValue applies that pointer to its own row.
 */
#include "store/records/Localization.h"

#include <array>
#include <utility>

std::string Localization::*Localization::ColumnFor(std::string_view code) {
    static const std::array<std::pair<std::string_view, std::string Localization::*>, 13> kColumns = {{
        {"zh-Hant", &Localization::zhHant},
        {"zh-Hans", &Localization::zhHans},
        {"description", &Localization::description},
        {"en", &Localization::en},
        {"ko", &Localization::ko},
        {"es", &Localization::es},
        {"it", &Localization::it},
        {"ru", &Localization::ru},
        {"sv", &Localization::sv},
        {"fr", &Localization::fr},
        {"de", &Localization::de},
        {"pt", &Localization::pt},
        {"ja", &Localization::ja},
    }};
    // The match is exact and case-sensitive: "zh-Hans" is found, but "zhHans" and "en-US" give
    // nullptr.
    for (const auto& [name, member] : kColumns)
        if (name == code) return member;
    return nullptr;
}

std::string Localization::GetLocalizedValue(std::string_view language) const {
    // "description" is a note, not a language.
    auto member = language == "description" ? nullptr : ColumnFor(language);
    // An empty translation is returned as it stands; English replaces a missing column, not a
    // missing text.
    return member ? this->*member : en;
}
