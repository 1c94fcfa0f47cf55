#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "store/db/Database.h"
#include "store/records/Localization.h"
#include "store/records/Product.h"

// Texts, products and settings of the content file.
class TextQueries {
public:
    explicit TextQueries(Database& content) : db_(content) {}

    std::optional<Localization> GetLocalizationForKey(std::string_view key);
    std::optional<Product> GetProduct(std::string_view pack_name);
    // Makes the row when missing; a code that names no column changes nothing.
    void UpdateLocalization(std::string_view key, std::string_view language, std::string_view val);

    std::string GetAppConfigString(std::string_view prop);
    int GetAppConfigInt(std::string_view prop, int defaultValue);
    float GetAppConfigFloat(std::string_view prop, float defaultValue);

private:
    std::optional<std::string> AppConfig(std::string_view prop);
    Database& db_;
};
