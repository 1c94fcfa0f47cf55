#pragma once
#include <optional>
#include <string_view>

// Numbers and flags in texts from outside (server replies, remote values,
// preferences). Parsing never depends on the device's locale: the decimal
// separator is always '.', and the whole text (bar surrounding blanks) must
// be the number.
class NumberText {
public:
    static std::optional<int> ParseInt(std::string_view text);
    static std::optional<long long> ParseLong(std::string_view text);
    static std::optional<float> ParseFloat(std::string_view text);
    static std::optional<double> ParseDouble(std::string_view text);
    // "true" / "false" in any letter case; "1" and "0" are not flags.
    static std::optional<bool> ParseBool(std::string_view text);
};
