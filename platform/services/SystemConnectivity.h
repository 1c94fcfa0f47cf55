#pragma once
#include <filesystem>

#include "platform/services/IConnectivity.h"

namespace platform {

// Connected while the system has a default route (the kernel's routing
// table, /proc/net/route on Linux).
class SystemConnectivity : public IConnectivity {
public:
    explicit SystemConnectivity(std::filesystem::path routeTable = "/proc/net/route") :
        routeTable_(std::move(routeTable)) {}
    bool IsConnected() const override;

private:
    std::filesystem::path routeTable_;
};

} // namespace platform
