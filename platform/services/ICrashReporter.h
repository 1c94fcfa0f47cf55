#pragma once
#include <string_view>

namespace platform {

// The crash reporter of the service family.
class ICrashReporter {
public:
    virtual ~ICrashReporter() = default;
    virtual void SetUserId(std::string_view userId) = 0;
    virtual void Log(std::string_view line) = 0;
    virtual void RecordException(std::string_view message) = 0;
    virtual void SetCustomKey(std::string_view key, std::string_view value) = 0;
};

} // namespace platform
