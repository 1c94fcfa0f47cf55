/*
 * Gives typed access to localized texts, products and settings, each fetched by its text key. The
 * setting getters share AppConfig and turn a missing row into an empty text or the caller's
 * default.
 */
#include "store/TextQueries.h"

#include <charconv>

#include "store/db/RecordTable.h"
#include "store/records/app_config.h"

std::optional<Localization> TextQueries::GetLocalizationForKey(std::string_view key) {
    return RecordTable<Localization>(db_).Get(std::string(key));
}

std::optional<Product> TextQueries::GetProduct(std::string_view pack_name) {
    return RecordTable<Product>(db_).Get(std::string(pack_name));
}

void TextQueries::UpdateLocalization(std::string_view key, std::string_view language, std::string_view val) {
    // The language picks the member to write. An unknown code returns here, before a row could be
    // created for it.
    const auto member = Localization::ColumnFor(language);
    if (!member) return;
    auto row = GetLocalizationForKey(key);
    if (!row) {
        row = Localization{};
        row->key = std::string(key);
        row->used_num = 1;
        RecordTable<Localization>(db_).Insert(*row);
    }
    (*row).*member = std::string(val);
    // The whole row is written back, so the other languages survive because they were read into
    // `row` first.
    RecordTable<Localization>(db_).InsertOrReplace(*row);
}

std::optional<std::string> TextQueries::AppConfig(std::string_view prop) {
    auto row = RecordTable<app_config>(db_).Get(std::string(prop));
    if (!row) return std::nullopt;
    return row->val;
}

std::string TextQueries::GetAppConfigString(std::string_view prop) { return AppConfig(prop).value_or(""); }

int TextQueries::GetAppConfigInt(std::string_view prop, int defaultValue) {
    const auto text = AppConfig(prop);
    int value = defaultValue;
    // Parsing stops at the first character that does not fit: "12px" gives 12, while "abc", an
    // empty text or a number too large for int gives the default.
    if (!text || std::from_chars(text->data(), text->data() + text->size(), value).ec != std::errc{})
        return defaultValue;
    return value;
}

float TextQueries::GetAppConfigFloat(std::string_view prop, float defaultValue) {
    const auto text = AppConfig(prop);
    float value = defaultValue;
    if (!text || std::from_chars(text->data(), text->data() + text->size(), value).ec != std::errc{})
        return defaultValue;
    return value;
}
