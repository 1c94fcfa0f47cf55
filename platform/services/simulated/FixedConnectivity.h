#pragma once
#include "platform/services/IConnectivity.h"

namespace platform {

// A connection that is there or not, as a test sets it.
class FixedConnectivity : public IConnectivity {
public:
    explicit FixedConnectivity(bool connected = true) : connected(connected) {}
    bool IsConnected() const override { return connected; }
    bool connected;
};

} // namespace platform
