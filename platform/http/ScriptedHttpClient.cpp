/*
 * Queues requests in Send and answers them from a handler in Poll, keeping a separate copy of each
 * request for later inspection.
 */
#include "platform/http/ScriptedHttpClient.h"

namespace platform {

// Uses the same 400 boundary and error text as the libcurl client, so 404 gives ProtocolError with
// "HTTP/1.1 404".
HttpResponse ScriptedHttpClient::Reply(std::string body, long code) {
    HttpResponse response;
    response.responseCode = code;
    response.body = std::move(body);
    response.outcome = code >= 400 ? HttpOutcome::ProtocolError : HttpOutcome::Success;
    if (code >= 400) response.error = "HTTP/1.1 " + std::to_string(code);
    return response;
}

void ScriptedHttpClient::Send(HttpRequest request, Done done) {
    requests.push_back(request);
    pending_.emplace_back(std::move(request), std::move(done));
}

// The queue is swapped out first, so a post sent from a callback waits for the next poll. Without
// a handler the default response applies: ConnectionError with code 0.
void ScriptedHttpClient::Poll() {
    std::vector<std::pair<HttpRequest, Done>> due;
    due.swap(pending_);
    for (auto& [request, done] : due) {
        HttpResponse response = handler_ ? handler_(request) : HttpResponse{};
        if (done) done(response);
    }
}

} // namespace platform
