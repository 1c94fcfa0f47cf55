#pragma once
#include <string_view>
#include <vector>

#include "platform/services/AnalyticsParameter.h"

namespace platform {

// The analytics client of the service family.
class IAnalyticsClient {
public:
    // The client's own predefined event and parameter names.
    static constexpr const char* EventLevelStart = "level_start";
    static constexpr const char* EventLevelUp = "level_up";
    static constexpr const char* EventLogin = "login";
    static constexpr const char* EventTutorialComplete = "tutorial_complete";
    static constexpr const char* EventBeginCheckout = "begin_checkout";
    static constexpr const char* EventShare = "share";
    static constexpr const char* ParameterLevel = "level";

    virtual ~IAnalyticsClient() = default;
    virtual void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters = {}) = 0;
    virtual void SetUserId(std::string_view userId) = 0;
};

} // namespace platform
