#pragma once
#include <cstddef>
#include <functional>

#include "platform/http/HttpTypes.h"

namespace platform {

// Form posts that run in the background and answer on the thread that
// polls: the game polls once a frame, so every answer arrives on the main
// thread. An answer never runs inside Send.
class IHttpClient {
public:
    using Done = std::function<void(const HttpResponse&)>;

    virtual ~IHttpClient() = default;
    virtual void Send(HttpRequest request, Done done) = 0;
    // Moves the transfers on and runs the answers of those that finished.
    virtual void Poll() = 0;
    virtual std::size_t InFlight() const = 0;
};

} // namespace platform
