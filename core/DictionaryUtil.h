#pragma once
#include <map>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/NumberText.h"

// Typed reads of text dictionaries. An absent key or a value that does not
// convert gives the default. Numbers are read the same way on every device
// (never with the device's number format); bools only from "true"/"false".
class DictionaryUtil {
public:
    template <class V, class Map>
    static V GetValOrDefault(const Map& dictionary, std::string_view key, V defaultValue) {
        auto it = dictionary.find(std::string(key));
        if (it == dictionary.end()) return defaultValue;
        return Convert<V>(it->second).value_or(defaultValue);
    }

private:
    template <class V>
    static std::optional<V> Convert(const std::string& text) {
        if constexpr (std::is_same_v<V, bool>)
            return NumberText::ParseBool(text);
        else if constexpr (std::is_same_v<V, int>)
            return NumberText::ParseInt(text);
        else if constexpr (std::is_same_v<V, float>)
            return NumberText::ParseFloat(text);
        else if constexpr (std::is_same_v<V, double>)
            return NumberText::ParseDouble(text);
        else
            return V(text);
    }
};
