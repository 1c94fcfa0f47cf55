/*
 * Lets callers report installs, users, events and advert revenue without depending on a particular
 * attribution SDK.
 */
#pragma once
#include <string_view>

namespace platform {

// The install-attribution client: milestone events by name only.
class IAttributionClient {
public:
    virtual ~IAttributionClient() = default;
    virtual void Initialise() = 0;
    virtual bool IsInitialised() const = 0;
    virtual void RegisterUninstallToken(std::string_view token) = 0;
    virtual void SetCustomUserId(std::string_view userId) = 0;
    virtual void SendEvent(std::string_view name) = 0;
    // Six of the seven arguments are string views, so swapped ones still compile; `revenue` is an
    // amount in `currency`.
    virtual void ReportAdRevenue(std::string_view platform, std::string_view currency, double revenue,
                                 std::string_view adUnitId, std::string_view network, std::string_view placement,
                                 std::string_view format) = 0;
};

} // namespace platform
