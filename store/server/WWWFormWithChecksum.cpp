/*
 * Keeps three views of one request in step: the form fields for the body, the raw text for the
 * checksum and a JSON object for lookup by name. Both AddField overloads go through Append, so
 * adding the same fields in another order gives another checksum text.
 */
#include "store/server/WWWFormWithChecksum.h"

#include "core/MD5Tool.h"
#include "core/NumberText.h"

// Adding level 7 and then name "a b" makes the text "level=7&name=a b", while the body escapes the
// space.
void WWWFormWithChecksum::Append(std::string_view name, std::string_view value) {
    wwwForm.AddField(name, value);
    if (!urlParams.empty()) urlParams += '&';
    urlParams.append(name).append("=").append(value);
}

void WWWFormWithChecksum::AddField(std::string_view name, std::string_view value) {
    Append(name, value);
    // A repeated name replaces the earlier value here, but the form and the checksum text keep
    // both.
    fields[std::string(name)] = std::string(value);
}

void WWWFormWithChecksum::AddField(std::string_view name, int value) {
    Append(name, std::to_string(value));
    // Stored as a number, so the JSON dump writes 7 and not "7".
    fields[std::string(name)] = value;
}

nlohmann::json WWWFormWithChecksum::GetFieldValue(std::string_view name) const {
    const auto it = fields.find(std::string(name));
    return it == fields.end() ? nlohmann::json() : *it;
}

std::string WWWFormWithChecksum::GetFieldStringValue(std::string_view name) const {
    const nlohmann::json value = GetFieldValue(name);
    if (value.is_string()) return value.get<std::string>();
    return value.is_null() ? std::string() : value.dump();
}

int WWWFormWithChecksum::GetFieldIntValue(std::string_view name) const {
    const nlohmann::json value = GetFieldValue(name);
    if (value.is_number_integer()) return value.get<int>();
    // Text that does not parse gives 0, the same answer as a missing field.
    if (value.is_string()) return NumberText::ParseInt(value.get<std::string>()).value_or(0);
    return 0;
}

std::string WWWFormWithChecksum::GetDebugURL() const {
    std::string text = "?";
    bool first = true;
    for (const auto& [name, value] : wwwForm.Fields()) {
        if (!first) text += '&';
        first = false;
        text += name + '=' + (WWWForm::IsSecretField(name) ? std::string("***") : value);
    }
    return text;
}

std::string WWWFormWithChecksum::Checksum(std::string_view key) const {
    // The key follows the last value directly, with no "&" between them.
    return MD5Tool::md5(urlParams + std::string(key));
}

std::map<std::string, std::string> WWWFormWithChecksum::GetHeaders(std::string_view key) const {
    return {{"Content-Type", "application/json"}, {"GJchksum", Checksum(key)}};
}

bool WWWFormWithChecksum::HasSecretField() const {
    for (const auto& field : wwwForm.Fields())
        if (WWWForm::IsSecretField(field.first)) return true;
    return false;
}
