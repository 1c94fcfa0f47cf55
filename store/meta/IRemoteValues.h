#pragma once
#include <string>
#include <string_view>

// Remote-configuration values as text; empty when unknown.
class IRemoteValues {
public:
    virtual ~IRemoteValues() = default;
    virtual std::string GetValue(std::string_view key) const = 0;
};
