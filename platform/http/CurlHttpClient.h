#pragma once
#include <memory>
#include <vector>

#include "platform/http/IHttpClient.h"

namespace platform {

struct CurlLibrary;

// Posts over libcurl's multi interface: transfers move on in Poll, never on
// a thread of their own. TLS peers and host names are always verified,
// redirects are not followed and addresses go through UrlPolicy. libcurl
// is loaded with the first post.
class CurlHttpClient : public IHttpClient {
public:
    // Used when a request names no time-outs of its own.
    static constexpr double defaultConnectTimeoutSeconds = 10.0;
    static constexpr double defaultTotalTimeoutSeconds = 30.0;

    CurlHttpClient();
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    void Send(HttpRequest request, Done done) override;
    void Poll() override;
    std::size_t InFlight() const override { return transfers_.size() + refused_.size(); }

private:
    struct Transfer;
    // Loads libcurl and makes the multi handle the first time; false when
    // libcurl is missing (the reason in `error`).
    bool Start(std::string& error);

    const CurlLibrary* curl_ = nullptr;
    void* multi_ = nullptr;
    std::vector<std::unique_ptr<Transfer>> transfers_;
    // Requests turned away before sending; answered at the next poll.
    std::vector<std::pair<Done, HttpResponse>> refused_;
};

} // namespace platform
