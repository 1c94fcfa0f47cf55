#pragma once
#include <string>
#include <utility>
#include <vector>

namespace platform {

// One form post: the body is sent as given, with the headers in order.
struct HttpRequest {
    std::string url;
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
    // Waits of a request that never answers; zero leaves the client's default.
    double connectTimeoutSeconds = 0.0;
    double totalTimeoutSeconds = 0.0;
};

enum class HttpOutcome {
    Success,
    ConnectionError,     // no answer: refused, unreachable, timed out, TLS rejected, address not allowed
    ProtocolError,       // an answer with an HTTP error status
    DataProcessingError, // an answer that could not be received whole
};

const char* OutcomeName(HttpOutcome outcome);

struct HttpResponse {
    HttpOutcome outcome = HttpOutcome::ConnectionError;
    long responseCode = 0;
    std::string body;
    std::string error; // empty on success
};

} // namespace platform
