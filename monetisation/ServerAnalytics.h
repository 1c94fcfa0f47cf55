#pragma once
#include "store/server/IServerReporting.h"

// The server link's reports, sent through the analytics hub while there is
// one (the link can outlive the scenes).
class ServerAnalytics : public IServerReporting {
public:
    bool IsActivated() const override;
    void AppAPIConnected(std::string_view sdk, std::string_view endpoint, std::string_view errorType,
                         std::string_view result, int retryCount, std::string_view errorMessage,
                         std::string_view errorCode) override;
    void AppProfileLoaded(std::string_view errorType, std::string_view result, int retryCount,
                          std::string_view errorMessage, std::string_view errorCode) override;
    void PerformanceEvent(std::string_view name, long long timeInMs, bool success) override;
    void CrashReport(std::string_view message) override;
    void SetUserID(std::string_view userId) override;
    void DidLogin(int levelsSolved, int coins) override;
};
