/*
 * Adapts reporting calls to the analytics hub. API and profile outcomes go through
 * AppHealthAnalytics, which names the events and builds their text parameters, while performance,
 * crash, user and login reports go straight to the hub. No method here consults IsActivated, so
 * that check is left to the caller.
 */
#include "monetisation/AnalyticsServerReporting.h"

#include <string>

#include "monetisation/AppHealthAnalytics.h"
#include "monetisation/CloudService.h"
#include "monetisation/GJAnalyticsManager.h"

bool AnalyticsServerReporting::IsActivated() const { return CloudService::IsServiceActivated(); }

// The views are copied into strings because the event builder takes std::string. The caller gives
// no SDK version, so "none" fills that place and keeps the later arguments in position.
void AnalyticsServerReporting::AppAPIConnected(std::string_view sdk, std::string_view endpoint,
                                               std::string_view errorType, std::string_view result, int retryCount,
                                               std::string_view errorMessage, std::string_view errorCode) {
    AppHealthAnalytics::Fire_AppAPIConnectedEvent(hub_, std::string(sdk), "none", std::string(endpoint),
                                                  std::string(errorType), std::string(result),
                                                  std::to_string(retryCount), std::string(errorMessage),
                                                  std::string(errorCode));
}

void AnalyticsServerReporting::AppProfileLoaded(std::string_view errorType, std::string_view result, int retryCount,
                                                std::string_view errorMessage, std::string_view errorCode) {
    AppHealthAnalytics::Fire_AppProfileLoadedEvent(hub_, std::string(errorType), std::string(result),
                                                   std::to_string(retryCount), std::string(errorMessage),
                                                   std::string(errorCode));
}

// Unlike the outcome events, this one sends integers: a success after 250 ms gives time_in_ms 250
// and success 1.
void AnalyticsServerReporting::PerformanceEvent(std::string_view name, long long timeInMs, bool success) {
    hub_.LogEvent(name, {platform::AnalyticsParameter::Int("time_in_ms", timeInMs),
                         platform::AnalyticsParameter::Int("success", success ? 1 : 0)});
}

void AnalyticsServerReporting::CrashReport(std::string_view message) { hub_.CrashException(message); }
void AnalyticsServerReporting::SetUserID(std::string_view userId) { hub_.SetUserID(std::string(userId)); }
void AnalyticsServerReporting::DidLogin(int levelsSolved, int coins) { hub_.DidLogin(levelsSolved, coins); }
