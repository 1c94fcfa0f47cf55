#pragma once
#include <filesystem>
#include <memory>

#include "platform/services/MainThreadQueue.h"
#include "platform/services/simulated/ServiceCallLog.h"
#include "platform/services/simulated/SimulatedAdMediation.h"
#include "platform/services/simulated/SimulatedAnalyticsClient.h"
#include "platform/services/simulated/SimulatedAttributionClient.h"
#include "platform/services/simulated/SimulatedCrashReporter.h"
#include "platform/services/simulated/SimulatedDependencyCheck.h"
#include "platform/services/simulated/SimulatedPushMessaging.h"

namespace platform {

// The outside services as one desktop game has them: the analytics family,
// the attribution and ad-mediation clients, simulated over one call log.
struct SimulatedCloudServices {
    explicit SimulatedCloudServices(std::filesystem::path logFile = {}) :
        log(std::move(logFile)), analytics(log), crash(log), attribution(log), push(log), dependencies(log), ads(log) {}

    ServiceCallLog log;
    SimulatedAnalyticsClient analytics;
    SimulatedCrashReporter crash;
    SimulatedAttributionClient attribution;
    SimulatedPushMessaging push;
    SimulatedDependencyCheck dependencies;
    SimulatedAdMediation ads;
    MainThreadQueue mainThread;
};

} // namespace platform
