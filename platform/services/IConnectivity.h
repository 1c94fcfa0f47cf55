#pragma once

namespace platform {

// Whether the device has a network connection.
class IConnectivity {
public:
    virtual ~IConnectivity() = default;
    virtual bool IsConnected() const = 0;
};

} // namespace platform
