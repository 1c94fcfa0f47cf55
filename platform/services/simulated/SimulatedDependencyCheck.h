#pragma once
#include <optional>

#include "platform/services/IServiceDependencyCheck.h"
#include "platform/services/simulated/ServiceCallLog.h"

namespace platform {

// The service family's dependency check as it answers on a desktop: the
// answer is set (available by default) and arrives at the next poll; with
// `answers` off it never arrives.
class SimulatedDependencyCheck : public IServiceDependencyCheck {
public:
    explicit SimulatedDependencyCheck(ServiceCallLog& log) : log_(log) {}
    void CheckDependencies(std::function<void(DependencyStatus)> done) override {
        log_.Record("services", "CheckDependencies");
        pending_ = std::move(done);
    }
    void Poll() override {
        if (!pending_ || !answers) return;
        auto done = std::move(pending_);
        pending_ = nullptr;
        done(status);
    }

    DependencyStatus status = DependencyStatus::Available;
    bool answers = true;

private:
    ServiceCallLog& log_;
    std::function<void(DependencyStatus)> pending_;
};

} // namespace platform
