/*
 * Turns analytics calls into log entries under the client name "analytics", sending nothing.
 */
#include "platform/services/simulated/SimulatedAnalyticsClient.h"

namespace platform {

void SimulatedAnalyticsClient::LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
    // An array keeps the parameters' order, as the client sends them.
    nlohmann::json list = nlohmann::json::array();
    for (const AnalyticsParameter& p : parameters) {
        nlohmann::json value;
        // The visit keeps the held type: the integer 5 is logged as 5, the double 5.0 as 5.0 and
        // text as a JSON string.
        std::visit([&value](const auto& v) { value = v; }, p.value);
        list.push_back({{"name", p.name}, {"value", value}});
    }
    log_.Record("analytics", "LogEvent", {{"name", name}, {"parameters", list}});
}

void SimulatedAnalyticsClient::SetUserId(std::string_view userId) {
    log_.Record("analytics", "SetUserId", {{"user_id", userId}});
}

} // namespace platform
