/*
 * Runs HTTP posts over one libcurl multi handle, all on the thread that calls in. Send checks the
 * address, starts libcurl if needed, sets up an easy handle inside a heap-allocated Transfer and
 * adds it to the multi handle. Poll drives the transfers, turns each finished one into an
 * HttpResponse and runs its callback. A request that cannot start waits in refused_ and gets its
 * answer from the same Poll, so callers see one path for success and failure.
 */
#include "platform/http/CurlHttpClient.h"

#include <algorithm>

#include "platform/http/CurlLibrary.h"
#include "platform/http/UrlPolicy.h"

namespace platform {

// The return after the switch is reached only by a value outside the enum, which then reads as a
// connection error.
const char* OutcomeName(HttpOutcome outcome) {
    switch (outcome) {
    case HttpOutcome::Success: return "Success";
    case HttpOutcome::ConnectionError: return "ConnectionError";
    case HttpOutcome::ProtocolError: return "ProtocolError";
    case HttpOutcome::DataProcessingError: return "DataProcessingError";
    }
    return "ConnectionError";
}

// One post in flight. It lives on the heap because libcurl holds raw pointers to it, to received
// and to error; those must stay put while transfers_ grows or shrinks.
struct CurlHttpClient::Transfer {
    const CurlLibrary* curl = nullptr;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string received;
    char error[CURL_ERROR_SIZE] = {};
    Done done;

    // The easy handle goes first because it still refers to the header list. The error buffer and
    // received text are members, so they outlast this body.
    ~Transfer() {
        if (easy) curl->easy_cleanup(easy);
        if (headers) curl->slist_free_all(headers);
    }
};

namespace {

// Called by libcurl for each piece of the body, possibly many times for one answer. Returning
// anything but the full byte count would make libcurl abort with CURLE_WRITE_ERROR.
std::size_t Collect(char* data, std::size_t size, std::size_t count, void* target) {
    static_cast<std::string*>(target)->append(data, size * count);
    return size * count;
}

long Milliseconds(double seconds, double fallback) {
    return static_cast<long>((seconds > 0.0 ? seconds : fallback) * 1000.0);
}

} // namespace

CurlHttpClient::CurlHttpClient() = default;

// Easy handles must leave the multi handle before they are cleaned up, and the multi handle goes
// last. Callbacks of posts still in flight are dropped without being run. With no multi handle
// there can be no transfers, since Send adds one only after Start succeeds.
CurlHttpClient::~CurlHttpClient() {
    if (!multi_) return;
    for (auto& transfer : transfers_) curl_->multi_remove_handle(static_cast<CURLM*>(multi_), transfer->easy);
    transfers_.clear();
    curl_->multi_cleanup(static_cast<CURLM*>(multi_));
}

// Cheap to call for each post: once multi_ is set it returns at once. After a failure multi_ stays
// null, so the next post tries again.
bool CurlHttpClient::Start(std::string& error) {
    if (multi_) return true;
    if (!curl_) curl_ = CurlLibrary::Get(&error);
    if (!curl_) return false;
    multi_ = curl_->multi_init();
    if (!multi_) error = "the HTTP client could not start";
    return multi_ != nullptr;
}

void CurlHttpClient::Send(HttpRequest request, Done done) {
    // A refusal is queued instead of answered here, because a callback must not run inside Send.
    if (std::string why = UrlPolicy::Check(request.url); !why.empty()) {
        refused_.emplace_back(std::move(done), HttpResponse{HttpOutcome::ConnectionError, 0, {}, why});
        return;
    }
    if (std::string why; !Start(why)) {
        refused_.emplace_back(std::move(done), HttpResponse{HttpOutcome::ConnectionError, 0, {}, why});
        return;
    }
    auto transfer = std::make_unique<Transfer>();
    transfer->curl = curl_;
    transfer->done = std::move(done);
    CURL* easy = transfer->easy = curl_->easy_init();
    if (!easy) {
        refused_.emplace_back(std::move(transfer->done),
                              HttpResponse{HttpOutcome::ConnectionError, 0, {}, "the HTTP client could not start"});
        return;
    }
    for (const auto& [name, value] : request.headers)
        transfer->headers = curl_->slist_append(transfer->headers, (name + ": " + value).c_str());
    // No "Expect: 100-continue" pause on larger bodies.
    transfer->headers = curl_->slist_append(transfer->headers, "Expect:");
    curl_->easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_->easy_setopt(easy, CURLOPT_POST, 1L);
    // The size has to be set before COPYPOSTFIELDS, which copies that many bytes; without it
    // libcurl would stop at the first zero byte. The copy is needed because request is gone when
    // Send returns.
    curl_->easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
    curl_->easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
    curl_->easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
    curl_->easy_setopt(easy, CURLOPT_WRITEFUNCTION, Collect);
    curl_->easy_setopt(easy, CURLOPT_WRITEDATA, &transfer->received);
    curl_->easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->error);
    // Keeps libcurl from using signals for its time-outs, which would affect the whole process.
    curl_->easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_->easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS,
                       Milliseconds(request.connectTimeoutSeconds, defaultConnectTimeoutSeconds));
    curl_->easy_setopt(easy, CURLOPT_TIMEOUT_MS, Milliseconds(request.totalTimeoutSeconds, defaultTotalTimeoutSeconds));
    curl_->easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_->easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // A redirect is therefore handed back as it came: a 302 is below 400 and ends as Success with
    // response code 302.
    curl_->easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_->easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // A proxy from the environment must not see the loopback posts.
    curl_->easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    // Lets Poll get from the easy handle in a finished message back to its Transfer.
    curl_->easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
    curl_->multi_add_handle(static_cast<CURLM*>(multi_), easy);
    transfers_.push_back(std::move(transfer));
}

// Works in two phases: first collect finished posts and take them out of transfers_, then run the
// callbacks. A callback may call Send, which changes transfers_ and refused_, so neither may be
// under iteration by then. Refused posts are answered ahead of those that finish in this poll.
void CurlHttpClient::Poll() {
    std::vector<std::pair<Done, HttpResponse>> finished;
    finished.swap(refused_);
    CURLM* multi = static_cast<CURLM*>(multi_);
    int running = 0;
    if (multi) curl_->multi_perform(multi, &running);
    int queued = 0;
    while (CURLMsg* msg = multi ? curl_->multi_info_read(multi, &queued) : nullptr) {
        if (msg->msg != CURLMSG_DONE) continue;
        Transfer* transfer = nullptr;
        curl_->easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &transfer);
        HttpResponse response;
        curl_->easy_getinfo(msg->easy_handle, CURLINFO_RESPONSE_CODE, &response.responseCode);
        // Copied now because the message is no longer valid once its handle has been removed from
        // the multi handle.
        const CURLcode code = msg->data.result;
        // libcurl reports CURLE_OK for any complete answer, so the status decides here: 404
        // becomes ProtocolError, 204 becomes Success.
        if (code == CURLE_OK && response.responseCode >= 400) {
            response.outcome = HttpOutcome::ProtocolError;
            response.error = "HTTP/1.1 " + std::to_string(response.responseCode);
        } else if (code == CURLE_OK) {
            response.outcome = HttpOutcome::Success;
        } else {
            response.outcome = code == CURLE_WRITE_ERROR || code == CURLE_RECV_ERROR || code == CURLE_PARTIAL_FILE ||
                                       code == CURLE_BAD_CONTENT_ENCODING
                                   ? HttpOutcome::DataProcessingError
                                   : HttpOutcome::ConnectionError;
            // The error buffer holds the more specific text but may be empty, in which case the
            // general text for the code is used.
            response.error = transfer->error[0] ? transfer->error : curl_->easy_strerror(code);
        }
        // Moved for failures too, so an error page or a partly received body reaches the caller.
        response.body = std::move(transfer->received);
        curl_->multi_remove_handle(multi, msg->easy_handle);
        auto it = std::find_if(transfers_.begin(), transfers_.end(), [&](auto& t) { return t.get() == transfer; });
        if (it == transfers_.end()) continue;
        finished.emplace_back(std::move((*it)->done), std::move(response));
        // Destroys the Transfer and its easy handle, which is why the handle was removed and the
        // callback moved out beforehand.
        transfers_.erase(it);
    }
    // Answers may send further posts.
    for (auto& [done, response] : finished)
        if (done) done(response);
}

} // namespace platform
