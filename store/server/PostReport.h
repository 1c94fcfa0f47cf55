#pragma once
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/http/HttpTypes.h"

struct PostContext;

// The parts of a post's reply handling both senders share: the endpoint
// name, the failure answer handed to the caller, the health event and the
// crash report. Logs name the endpoint, never the server's address.
class PostReport {
public:
    PostReport(const PostContext& context, const std::string& url, int retryCount);

    const std::string& Endpoint() const { return endpoint_; }
    // {result, errormessage} as the caller's failure callback gets it.
    static nlohmann::json FailureAnswer(std::string_view result, std::string_view message);
    void Success() const;
    void Fail(std::string_view errorType, std::string_view errorMessage, long responseCode) const;
    void Crash(std::string_view message) const;
    // The HTTP client's answer with the server's address and host taken out
    // of its error text ("Failed to connect to <host> port ...").
    platform::HttpResponse Scrubbed(const platform::HttpResponse& response) const;

private:
    const PostContext& context_;
    std::string endpoint_;
    int retryCount_;
};
