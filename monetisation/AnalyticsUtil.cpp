/*
 * Writes an event's text parameters to the log or hands them to the analytics manager, keeping
 * their order in both cases.
 */
#include "monetisation/AnalyticsUtil.h"

#include "core/Logger.h"
#include "monetisation/GJAnalyticsManager.h"

namespace Orvanta::Analytics {

void AnalyticsUtil::PrintData(GJAnalyticsManager&, std::string_view eventName, const TextParameters& dict_eventParams) {
    std::string line = ":: EventName : " + std::string(eventName);
    for (const auto& [key, value] : dict_eventParams) line += "\n" + key + " : " + value;
    Logger::Log(line);
}

void AnalyticsUtil::SendDataToService(GJAnalyticsManager& analyticsManager, std::string_view eventName,
                                      const TextParameters& dict_eventParams) {
    GJAnalyticsManager::Parameters& params = analyticsManager.EventParamsArray();
    // The array belongs to the manager and is reused between events, so without this the previous
    // event's parameters would be sent again.
    params.clear();
    for (const auto& [key, value] : dict_eventParams) params.push_back(platform::AnalyticsParameter::Text(key, value));
    analyticsManager.fireServiceLogEvent(eventName, nullptr, &params);
}

} // namespace Orvanta::Analytics
