#pragma once
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/Logger.h"

// Arrays in JSON texts travel inside an object {"items": [...]}, the envelope
// the record serialiser can read. T needs nlohmann to_json / from_json.
class JsonHelper {
public:
    template <class T>
    struct Wrapper {
        std::vector<T> items;
    };

    static std::string WrapArray(std::string_view arrayText) { return "{ \"items\": " + std::string(arrayText) + "}"; }

    template <class T>
    static std::string ToJson(const std::vector<T>& array) {
        nlohmann::json j = nlohmann::json::object();
        j["items"] = array;
        return j.dump();
    }

    // A broken text or one without an items list is logged and gives an empty list.
    template <class T>
    static std::vector<T> FromJsonWrapped(std::string_view text) {
        try {
            const auto j = nlohmann::json::parse(text.begin(), text.end());
            const auto items = j.is_object() ? j.find("items") : j.end();
            if (!j.is_object() || items == j.end() || !items->is_array()) {
                Logger::Error(":: JsonHelper :: FromJsonWrapped :: no items list in the text");
                return {};
            }
            return items->get<std::vector<T>>();
        } catch (const std::exception& e) {
            Logger::Error(std::string(":: JsonHelper :: FromJsonWrapped :: ") + e.what());
            return {};
        }
    }

    template <class T>
    static std::vector<T> FromJson(std::string_view arrayText) {
        return FromJsonWrapped<T>(WrapArray(arrayText));
    }
};
