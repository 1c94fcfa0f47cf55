#pragma once
#include "platform/services/IAnalyticsClient.h"
#include "platform/services/simulated/ServiceCallLog.h"

namespace platform {

// Answers as the real analytics client would and records every event.
class SimulatedAnalyticsClient : public IAnalyticsClient {
public:
    explicit SimulatedAnalyticsClient(ServiceCallLog& log) : log_(log) {}
    void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters = {}) override;
    void SetUserId(std::string_view userId) override;

private:
    ServiceCallLog& log_;
};

} // namespace platform
