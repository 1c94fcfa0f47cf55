#pragma once
#include <cstdint>
#include <string>
#include <variant>

namespace platform {

// One named value of an analytics event: text, a 64-bit integer or a double.
struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, std::int64_t, double> value;

    static AnalyticsParameter Text(std::string name, std::string value) { return {std::move(name), std::move(value)}; }
    static AnalyticsParameter Int(std::string name, std::int64_t value) { return {std::move(name), value}; }
    static AnalyticsParameter Double(std::string name, double value) { return {std::move(name), value}; }
};

} // namespace platform
