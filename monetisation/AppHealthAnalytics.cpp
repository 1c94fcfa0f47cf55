/*
 * Builds the app health events and sends them through one path. Each public method fixes an event
 * name and its keys, Outcome supplies the block of five error and result fields most of them
 * share, and With puts an event's own fields ahead of it. Fire then logs the finished list and
 * passes it to the service. Values travel as text, numbers included, and nothing is kept between
 * calls.
 */
#include "monetisation/AppHealthAnalytics.h"

#include <sstream>

#include "core/camera/OptimizeFPS.h"
#include "monetisation/AnalyticsUtil.h"
#include "monetisation/GJAnalyticsManager.h"
#include "store/LocalDB.h"
#include "store/PlayerData.h"

namespace Orvanta::Analytics {

namespace {

// Logging comes first, so the log already holds the event when the service is called.
void Fire(GJAnalyticsManager& hub, const std::string& name, const TextParameters& parameters) {
    AnalyticsUtil::PrintData(hub, name, parameters);
    AnalyticsUtil::SendDataToService(hub, name, parameters);
}

// The arguments are all strings, so the compiler cannot catch two that are swapped; their order
// here has to match that of the calls below.
TextParameters Outcome(const std::string& errorType, const std::string& result, const std::string& retryCount,
                       const std::string& errMsg, const std::string& errCode) {
    return {{"error_type", errorType},
            {"result", result},
            {"retry_count", retryCount},
            {"error_message", errMsg},
            {"error_code", errCode}};
}

// The first list is taken by value, so it can be extended and returned without touching the
// caller's. Keys are not merged: one present in both lists would appear twice. One field with an
// Outcome gives six, the single field leading.
TextParameters With(TextParameters first, const TextParameters& rest) {
    first.insert(first.end(), rest.begin(), rest.end());
    return first;
}

} // namespace

void AppHealthAnalytics::Fire_AppServiceLoginEvent(GJAnalyticsManager& hub, const std::string& errorType,
                                                   const std::string& result, const std::string& retryCount,
                                                   const std::string& errMsg, const std::string& errCode) {
    // Wrapping the first literal in std::string makes the plus signs join text. A serviceFamily of
    // "x" would give "app_x_login".
    Fire(hub, std::string("app_") + serviceFamily + "_login", Outcome(errorType, result, retryCount, errMsg, errCode));
}

void AppHealthAnalytics::Fire_AppRemoteConfigEvent(GJAnalyticsManager& hub, const std::string& config_name,
                                                   const std::string& errorType, const std::string& result,
                                                   const std::string& retryCount, const std::string& errMsg,
                                                   const std::string& errCode) {
    Fire(hub, "app_remote_config",
         With({{"config_name", config_name}}, Outcome(errorType, result, retryCount, errMsg, errCode)));
}

void AppHealthAnalytics::Fire_AppAPIConnectedEvent(GJAnalyticsManager& hub, const std::string& sdkName,
                                                   const std::string& sdkVersion, const std::string& endpoint,
                                                   const std::string& errorType, const std::string& result,
                                                   const std::string& retryCount, const std::string& errMsg,
                                                   const std::string& errCode) {
    // Three fields of its own and the five of Outcome make eight parameters, starting with the SDK
    // name.
    Fire(hub, "app_api_connected",
         With({{"sdk", sdkName}, {"sdk_version", sdkVersion}, {"endpoint", endpoint}},
              Outcome(errorType, result, retryCount, errMsg, errCode)));
}

void AppHealthAnalytics::Fire_AppProfileLoadedEvent(GJAnalyticsManager& hub, const std::string& errorType,
                                                    const std::string& result, const std::string& retryCount,
                                                    const std::string& errMsg, const std::string& errCode) {
    Fire(hub, "app_player_profile_loaded", Outcome(errorType, result, retryCount, errMsg, errCode));
}

void AppHealthAnalytics::Fire_AppLoadingCompleteEvent(GJAnalyticsManager& hub, const std::string& loadingTime,
                                                      const std::string& errorType, const std::string& result,
                                                      const std::string& retryCount, const std::string& errMsg,
                                                      const std::string& errCode) {
    // The loading time arrives already formatted and is passed on unchanged; the key says it is in
    // seconds.
    Fire(hub, "app_loading_completed",
         With({{"loading_time_s", loadingTime}}, Outcome(errorType, result, retryCount, errMsg, errCode)));
}

// Reports the frame rate together with the screen, the level and the ad details passed in. Without
// a current screen nothing is logged or sent.
void AppHealthAnalytics::Fire_AppFrameRateEvent(GJAnalyticsManager& hub, const std::string& adType,
                                                const std::string& adSource) {
    if (hub.CurrentScreen().empty()) return;
    std::ostringstream fps;
    // The stream drops trailing zeros, so 59.94 is written "59.94", where std::to_string would
    // give "59.940000". Without an OptimizeFPS instance the rate is 0.
    fps << (OptimizeFPS::instance ? OptimizeFPS::instance->fps : 0.0f);
    // Both stay -1 when the database, the player data or the level itself is missing, so the event
    // is still sent and its keys do not vary.
    int levelNumber = -1, stageNumber = -1;
    if (hub.localDB && hub.playerData) {
        if (const auto level = hub.localDB->GetLevelForID(hub.playerData->level_id)) {
            stageNumber = hub.localDB->GetStageNumber(level->stage_id);
            // The level is looked up together with its stage, and the stage number comes from the
            // same record, so the two numbers belong together.
            levelNumber = hub.localDB->GetLevelNumber(level->id, level->stage_id);
        }
    }
    Fire(hub, "app_framerate",
         {{"screen", hub.CurrentScreen()},
          {"framerate", fps.str()},
          {"level_number", std::to_string(levelNumber)},
          {"stage_number", std::to_string(stageNumber)},
          {"ad_type", adType},
          {"source", adSource}});
}

// The list is written out in full because the SDK fields stand between error_type and result, an
// order With and Outcome cannot produce. Here sdkVersion comes before sdkName, the reverse of
// Fire_AppAPIConnectedEvent, and as both are strings a swap would compile unnoticed.
void AppHealthAnalytics::Fire_AppAdsSDKInitEvent(GJAnalyticsManager& hub, const std::string& errorType,
                                                 const std::string& sdkVersion, const std::string& sdkName,
                                                 const std::string& result, const std::string& retryCount,
                                                 const std::string& errMsg, const std::string& errCode) {
    Fire(hub, "app_ads_sdk_init",
         {{"error_type", errorType},
          {"sdk_version", sdkVersion},
          {"sdk", sdkName},
          {"result", result},
          {"retry_count", retryCount},
          {"error_message", errMsg},
          {"error_code", errCode}});
}

} // namespace Orvanta::Analytics
