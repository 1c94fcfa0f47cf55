#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/http/IHttpClient.h"

namespace platform {

// An HTTP client without a network: a handler answers each request, and the
// answer runs at the next poll, as a real transfer's would. Keeps every
// request it was given, in order.
class ScriptedHttpClient : public IHttpClient {
public:
    using Handler = std::function<HttpResponse(const HttpRequest&)>;

    explicit ScriptedHttpClient(Handler handler = {}) : handler_(std::move(handler)) {}
    void SetHandler(Handler handler) { handler_ = std::move(handler); }

    void Send(HttpRequest request, Done done) override;
    void Poll() override;
    std::size_t InFlight() const override { return pending_.size(); }

    std::vector<HttpRequest> requests;

    static HttpResponse Reply(std::string body, long code = 200);

private:
    Handler handler_;
    std::vector<std::pair<HttpRequest, Done>> pending_;
};

} // namespace platform
