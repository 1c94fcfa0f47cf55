#pragma once
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/Logger.h"

// Reads of the game server's reply envelope. An absent member reads as the
// number 0 and as the JSON text "null".
class JsonUtil {
public:
    // A reply is an error unless it carries "error" as an integer 0: a missing
    // or unreadable "error" (truncated or foreign reply) is never a success.
    static bool IsResponseError(const nlohmann::json& reply);
    static bool IsResponseError(std::string_view replyText);
    // The number in "error"; 0 when absent or not an integer.
    static int GetErrorCode(const nlohmann::json& reply);
    // Whether "error" is present as an integer at all.
    static bool HasErrorCode(const nlohmann::json& reply);
    // "status" equals 1.
    static bool IsResponseSuccess(const nlohmann::json& reply);

    // JSON texts of members; a text keeps its quotes.
    static std::string ResponseErrorResult(const nlohmann::json& reply);
    static std::string ResponseErrorMessage(const nlohmann::json& reply);
    static std::string ResponseErrorDescription(const nlohmann::json& reply);

    // Object mapping through the general serialiser (T needs to_json / from_json).
    template <class T>
    static std::string ConvertToJson(const T& value) {
        return nlohmann::json(value).dump();
    }

    template <class T>
    static std::optional<T> ConvertFromJson(std::string_view text) {
        try {
            return nlohmann::json::parse(text.begin(), text.end()).get<T>();
        } catch (const std::exception& e) {
            Logger::Error(std::string(":: JsonUtil :: ConvertFromJson :: ") + e.what());
            return std::nullopt;
        }
    }
};
