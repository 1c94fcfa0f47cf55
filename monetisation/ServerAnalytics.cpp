#include "monetisation/ServerAnalytics.h"

#include <string>

#include "monetisation/CloudService.h"
#include "monetisation/GJAnalyticsManager.h"

namespace {
std::string S(std::string_view text) { return std::string(text); }
} // namespace

bool ServerAnalytics::IsActivated() const { return CloudService::isActivated; }

void ServerAnalytics::AppAPIConnected(std::string_view sdk, std::string_view endpoint, std::string_view errorType,
                                      std::string_view result, int retryCount, std::string_view errorMessage,
                                      std::string_view errorCode) {
    GJAnalyticsManager::Instance().Send("app_api_connected", {{"sdk", S(sdk)},
                                                              {"sdk_version", "none"},
                                                              {"endpoint", S(endpoint)},
                                                              {"error_type", S(errorType)},
                                                              {"result", S(result)},
                                                              {"retry_count", std::to_string(retryCount)},
                                                              {"error_message", S(errorMessage)},
                                                              {"error_code", S(errorCode)}});
}

void ServerAnalytics::AppProfileLoaded(std::string_view errorType, std::string_view result, int retryCount,
                                       std::string_view errorMessage, std::string_view errorCode) {
    GJAnalyticsManager::Instance().Send("app_player_profile_loaded", {{"error_type", S(errorType)},
                                                                      {"result", S(result)},
                                                                      {"retry_count", std::to_string(retryCount)},
                                                                      {"error_message", S(errorMessage)},
                                                                      {"error_code", S(errorCode)}});
}

void ServerAnalytics::PerformanceEvent(std::string_view name, long long timeInMs, bool success) {
    GJAnalyticsManager::Instance().Send(S(name), {{"time_in_ms", std::to_string(timeInMs)},
                                                  {"success", success ? "1" : "0"}});
}

void ServerAnalytics::CrashReport(std::string_view message) { CloudService::ReportError(S(message)); }

void ServerAnalytics::SetUserID(std::string_view userId) {
    if (CloudService::isActivated) CloudService::Log("user_id " + S(userId));
}

void ServerAnalytics::DidLogin(int levelsSolved, int coins) {
    GJAnalyticsManager::Instance().Send("login", {{"levels_solved", std::to_string(levelsSolved)},
                                                  {"coins", std::to_string(coins)}});
}
