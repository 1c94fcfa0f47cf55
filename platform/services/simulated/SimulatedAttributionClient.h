/*
 * Records each attribution call in a shared log under the client name "attribution" and keeps just
 * one piece of state, whether it is initialised.
 */
#pragma once
#include "platform/services/IAttributionClient.h"
#include "platform/services/simulated/ServiceCallLog.h"

namespace platform {

// Answers as the real attribution client would: initialised as soon as it
// is asked to be, unless a test says it never comes up.
class SimulatedAttributionClient : public IAttributionClient {
public:
    // The log is held by reference and must outlive this client.
    explicit SimulatedAttributionClient(ServiceCallLog& log) : log_(log) {}
    void Initialise() override {
        log_.Record("attribution", "Initialise");
        // Copies the switch at the moment of the call, so calling Initialise again after changing
        // it can turn the client on or off.
        initialised_ = initialises;
    }
    bool IsInitialised() const override { return initialised_; }
    // Recorded whether or not the client is initialised, as are the calls below, so a test can see
    // calls made too early.
    void RegisterUninstallToken(std::string_view token) override {
        log_.Record("attribution", "RegisterUninstallToken", {{"token", token}});
    }
    void SetCustomUserId(std::string_view userId) override {
        log_.Record("attribution", "SetCustomUserId", {{"user_id", userId}});
    }
    void SendEvent(std::string_view name) override { log_.Record("attribution", "SendEvent", {{"name", name}}); }
    void ReportAdRevenue(std::string_view platform, std::string_view currency, double revenue,
                         std::string_view adUnitId, std::string_view network, std::string_view placement,
                         std::string_view format) override {
        // The advert unit is stored under "unit", the key the simulated ad client also uses, so
        // entries of both can be matched.
        log_.Record("attribution", "ReportAdRevenue",
                    {{"platform", platform},
                     {"currency", currency},
                     {"revenue", revenue},
                     {"unit", adUnitId},
                     {"network", network},
                     {"placement", placement},
                     {"format", format}});
    }

    // Set it to false before Initialise; a later change has no effect until the next Initialise.
    bool initialises = true;

private:
    ServiceCallLog& log_;
    bool initialised_ = false;
};

} // namespace platform
