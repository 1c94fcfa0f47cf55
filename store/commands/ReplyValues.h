#pragma once
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

// Reads of reply members that tolerate what servers send: numbers as
// numbers or as numeric texts, texts as texts or numbers. A member that is
// missing or unreadable gives the fallback.
class ReplyValues {
public:
    static std::optional<int> Int(const nlohmann::json& node, std::string_view key);
    static int Int(const nlohmann::json& node, std::string_view key, int fallback) {
        return Int(node, key).value_or(fallback);
    }
    static float Float(const nlohmann::json& node, std::string_view key, float fallback = 0.0f);
    static std::string Text(const nlohmann::json& node, std::string_view key, std::string_view fallback = {});
    // The array under `key`, or an empty one.
    static const nlohmann::json& Array(const nlohmann::json& node, std::string_view key);
    // No error and `status` 1: the reply carries data to apply.
    static bool CarriesData(const nlohmann::json& reply);
};
