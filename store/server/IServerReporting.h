#pragma once
#include <string>
#include <string_view>

// Where the server link reports: app-health events, performance events and
// crash reports go to the analytics and crash-report service, which may not
// be active (then nothing is sent); the user id goes to every client that
// wants it.
class IServerReporting {
public:
    virtual ~IServerReporting() = default;
    virtual bool IsActivated() const = 0;
    virtual void AppAPIConnected(std::string_view sdk, std::string_view endpoint, std::string_view errorType,
                                 std::string_view result, int retryCount, std::string_view errorMessage,
                                 std::string_view errorCode) = 0;
    virtual void AppProfileLoaded(std::string_view errorType, std::string_view result, int retryCount,
                                  std::string_view errorMessage, std::string_view errorCode) = 0;
    virtual void PerformanceEvent(std::string_view name, long long timeInMs, bool success) = 0;
    virtual void CrashReport(std::string_view message) = 0;
    virtual void SetUserID(std::string_view userId) = 0;
    virtual void DidLogin(int levelsSolved, int coins) = 0;
};
