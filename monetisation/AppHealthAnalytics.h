/*
 * Declares the senders of the app's health events as static functions with no state of their own:
 * a call hands over the analytics manager to send through and its values as ready text. Numbers
 * are turned into strings by the caller, as with the retry count "1" that the cloud service passes
 * once it is activated. Because all the values share one string type, the compiler can't notice
 * two swapped arguments, and the order differs between events, so check each call against its
 * declaration.
 */
#pragma once
#include <string>

// A forward declaration is enough because the manager is passed by reference. A caller holding a
// pointer has to test it before dereferencing it.
class GJAnalyticsManager;

namespace Orvanta::Analytics {

// The app-health events: every parameter is text, "none" for an absent
// error, "success" or "fail" as the result.
class AppHealthAnalytics {
public:
    // The service family's name inside its event names.
    static constexpr const char* serviceFamily = "cloud";

    // A success at the first try is sent as errorType "none", result "success", retryCount "1",
    // errMsg "none", errCode "none".
    static void Fire_AppServiceLoginEvent(GJAnalyticsManager& analyticsManager, const std::string& errorType,
                                          const std::string& result, const std::string& retryCount,
                                          const std::string& errMsg, const std::string& errCode);
    // The config name goes first, ahead of the same five values that the login event takes.
    static void Fire_AppRemoteConfigEvent(GJAnalyticsManager& analyticsManager, const std::string& config_name,
                                          const std::string& errorType, const std::string& result,
                                          const std::string& retryCount, const std::string& errMsg,
                                          const std::string& errCode);
    static void Fire_AppAPIConnectedEvent(GJAnalyticsManager& analyticsManager, const std::string& sdkName,
                                          const std::string& sdkVersion, const std::string& endpoint,
                                          const std::string& errorType, const std::string& result,
                                          const std::string& retryCount, const std::string& errMsg,
                                          const std::string& errCode);
    static void Fire_AppProfileLoadedEvent(GJAnalyticsManager& analyticsManager, const std::string& errorType,
                                           const std::string& result, const std::string& retryCount,
                                           const std::string& errMsg, const std::string& errCode);
    // `loadingTime` in milliseconds, though the parameter says seconds: receivers rely on it.
    static void Fire_AppLoadingCompleteEvent(GJAnalyticsManager& analyticsManager, const std::string& loadingTime,
                                             const std::string& errorType, const std::string& result,
                                             const std::string& retryCount, const std::string& errMsg,
                                             const std::string& errCode);
    // Nothing while no screen was reported.
    static void Fire_AppFrameRateEvent(GJAnalyticsManager& analyticsManager, const std::string& adType,
                                       const std::string& adSource);
    // The version stands before the name here and both sit between errorType and result, while
    // Fire_AppAPIConnectedEvent takes the name before the version.
    static void Fire_AppAdsSDKInitEvent(GJAnalyticsManager& analyticsManager, const std::string& errorType,
                                        const std::string& sdkVersion, const std::string& sdkName,
                                        const std::string& result, const std::string& retryCount,
                                        const std::string& errMsg, const std::string& errCode);
};

} // namespace Orvanta::Analytics

using Orvanta::Analytics::AppHealthAnalytics;
