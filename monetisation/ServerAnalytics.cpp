/*
 * Translates the server link's reports into calls on the analytics hub. The reporting methods look
 * the hub up when they are called and drop the report if there is none; nothing is queued for
 * later. Text arrives as views and is copied into strings where the receiving call is given one,
 * and retry counts are sent as text.
 */
#include "monetisation/ServerAnalytics.h"

#include <string>

#include "monetisation/AppHealthAnalytics.h"
#include "monetisation/CloudService.h"
#include "monetisation/GJAnalyticsManager.h"

namespace {
// Read afresh on each use and never stored, so a hub that comes or goes between two reports is
// noticed.
GJAnalyticsManager* Hub() { return GJAnalyticsManager::instance; }
} // namespace

// Asks the cloud service, not the hub: this can be true while reports are still being dropped for
// want of a hub.
bool ServerAnalytics::IsActivated() const { return CloudService::IsServiceActivated(); }

void ServerAnalytics::AppAPIConnected(std::string_view sdk, std::string_view endpoint, std::string_view errorType,
                                      std::string_view result, int retryCount, std::string_view errorMessage,
                                      std::string_view errorCode) {
    if (!Hub()) return;
    // The fixed "none" fills the place between sdk and endpoint, for which this interface has no
    // parameter.
    AppHealthAnalytics::Fire_AppAPIConnectedEvent(
        *Hub(), std::string(sdk), "none", std::string(endpoint), std::string(errorType), std::string(result),
        std::to_string(retryCount), std::string(errorMessage), std::string(errorCode));
}

void ServerAnalytics::AppProfileLoaded(std::string_view errorType, std::string_view result, int retryCount,
                                       std::string_view errorMessage, std::string_view errorCode) {
    if (!Hub()) return;
    AppHealthAnalytics::Fire_AppProfileLoadedEvent(*Hub(), std::string(errorType), std::string(result),
                                                   std::to_string(retryCount), std::string(errorMessage),
                                                   std::string(errorCode));
}

void ServerAnalytics::PerformanceEvent(std::string_view name, long long timeInMs, bool success) {
    if (!Hub()) return;
    // The flag travels as an integer parameter, 1 for success and 0 for failure.
    Hub()->LogEvent(name, {platform::AnalyticsParameter::Int("time_in_ms", timeInMs),
                           platform::AnalyticsParameter::Int("success", success ? 1 : 0)});
}

void ServerAnalytics::CrashReport(std::string_view message) {
    if (Hub()) Hub()->CrashException(message);
}

void ServerAnalytics::SetUserID(std::string_view userId) {
    if (Hub()) Hub()->SetUserID(std::string(userId));
}

void ServerAnalytics::DidLogin(int levelsSolved, int coins) {
    if (Hub()) Hub()->DidLogin(levelsSolved, coins);
}
