/*
 * Reads single members out of server JSON without throwing on a missing key, a null or an
 * unexpected type. Each reader looks the member up through Member, converts the types it accepts
 * and otherwise gives its fallback.
 */
#include "store/commands/ReplyValues.h"

#include "core/JsonUtil.h"
#include "core/NumberText.h"

namespace {
const nlohmann::json* Member(const nlohmann::json& node, std::string_view key) {
    if (!node.is_object()) return nullptr;
    const auto it = node.find(std::string(key));
    // A JSON null counts as missing, so callers get the fallback for it.
    return it == node.end() || it->is_null() ? nullptr : &*it;
}
} // namespace

std::optional<int> ReplyValues::Int(const nlohmann::json& node, std::string_view key) {
    const nlohmann::json* m = Member(node, key);
    if (!m) return std::nullopt;
    if (m->is_number_integer()) {
        const long long v = m->get<long long>();
        // Values beyond 32 bits are refused rather than cut: 3000000000 gives no value, as does a
        // fraction such as 3.5 further down.
        if (v < INT32_MIN || v > INT32_MAX) return std::nullopt;
        return static_cast<int>(v);
    }
    if (m->is_string()) return NumberText::ParseInt(m->get<std::string>());
    return std::nullopt;
}

float ReplyValues::Float(const nlohmann::json& node, std::string_view key, float fallback) {
    const nlohmann::json* m = Member(node, key);
    if (!m) return fallback;
    if (m->is_number()) return m->get<float>();
    if (m->is_string()) return NumberText::ParseFloat(m->get<std::string>()).value_or(fallback);
    return fallback;
}

std::string ReplyValues::Text(const nlohmann::json& node, std::string_view key, std::string_view fallback) {
    const nlohmann::json* m = Member(node, key);
    if (!m) return std::string(fallback);
    if (m->is_string()) return m->get<std::string>();
    // A number is given as its JSON text, so 42 becomes "42"; booleans, arrays and objects give
    // the fallback.
    if (m->is_number()) return m->dump();
    return std::string(fallback);
}

const nlohmann::json& ReplyValues::Array(const nlohmann::json& node, std::string_view key) {
    // The result is a reference, so the empty array must outlive the call. An array that was found
    // lives inside `node` and is valid only as long as that is.
    static const nlohmann::json empty = nlohmann::json::array();
    const nlohmann::json* m = Member(node, key);
    return m && m->is_array() ? *m : empty;
}

bool ReplyValues::CarriesData(const nlohmann::json& reply) {
    return !JsonUtil::IsResponseError(reply) && JsonUtil::IsResponseSuccess(reply);
}
