/*
 * Passes remote configuration results on to the analytics hub, adding nothing and keeping no state
 * of its own.
 */
#include "monetisation/RemoteConfigHealthReporter.h"

#include "monetisation/AppHealthAnalytics.h"
#include "monetisation/GJAnalyticsManager.h"

void RemoteConfigHealthReporter::Fire_AppRemoteConfigEvent(const std::string& configName, const std::string& errorType,
                                                           const std::string& result, const std::string& retryCount,
                                                           const std::string& errorMessage,
                                                           const std::string& errorCode) {
    // The six values are all strings, so the compiler cannot catch two that are swapped; their
    // order here has to match the order AppHealthAnalytics takes.
    AppHealthAnalytics::Fire_AppRemoteConfigEvent(hub_, configName, errorType, result, retryCount, errorMessage,
                                                  errorCode);
}

void RemoteConfigHealthReporter::RecordNonFatal(const std::string& message) { hub_.CrashException(message); }
