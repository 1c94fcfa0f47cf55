/*
 * Implements the reporter interface nested in RemoteConfigHandler by forwarding to a hub that it
 * borrows and does not own.
 */
#pragma once
#include "store/RemoteConfigHandler.h"

class GJAnalyticsManager;

// The remote-configuration fetch's health event and non-fatal reports,
// sent through the analytics hub.
class RemoteConfigHealthReporter : public RemoteConfigHandler::HealthReporter {
public:
    // The reference is bound for the reporter's whole life, so the hub must exist first and
    // outlive it.
    explicit RemoteConfigHealthReporter(GJAnalyticsManager& hub) : hub_(hub) {}
    void Fire_AppRemoteConfigEvent(const std::string& configName, const std::string& errorType,
                                   const std::string& result, const std::string& retryCount,
                                   const std::string& errorMessage, const std::string& errorCode) override;
    void RecordNonFatal(const std::string& message) override;

private:
    GJAnalyticsManager& hub_;
};
