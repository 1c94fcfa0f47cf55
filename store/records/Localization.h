#pragma once
#include <string>
#include <string_view>
#include <tuple>

#include "store/db/RecordMapping.h"

// One text key with a column per language.
struct Localization {
    static constexpr std::string_view kTable = "Localization";
    static constexpr std::string_view kKey = "key";

    std::string key;
    std::string en;
    std::string zhHans;
    std::string zhHant;
    std::string fr;
    std::string de;
    std::string it;
    std::string ja;
    std::string ko;
    std::string pt;
    std::string ru;
    std::string es;
    std::string sv;
    std::string description;
    int used_num = 0;

    static auto Fields() {
        return std::make_tuple(Col("key", &Localization::key), Col("en", &Localization::en),
                               Col("zhHans", &Localization::zhHans), Col("zhHant", &Localization::zhHant),
                               Col("fr", &Localization::fr), Col("de", &Localization::de), Col("it", &Localization::it),
                               Col("ja", &Localization::ja), Col("ko", &Localization::ko), Col("pt", &Localization::pt),
                               Col("ru", &Localization::ru), Col("es", &Localization::es), Col("sv", &Localization::sv),
                               Col("description", &Localization::description),
                               Col("used_num", &Localization::used_num));
    }

    // The column of a language code; English for any code without one.
    std::string GetLocalizedValue(std::string_view language) const;
    // The column a code names ("description" included), or nothing.
    static std::string Localization::*ColumnFor(std::string_view code);
};
