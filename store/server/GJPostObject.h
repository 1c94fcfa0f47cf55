#pragma once
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/http/HttpTypes.h"
#include "store/server/PostContext.h"
#include "store/server/WWWFormWithChecksum.h"

// One checksummed post in flight: sends at once and handles its reply, then
// goes. Every outcome ends in exactly one callback: the success callback for
// a JSON object reply (error replies included), the failure callback for a
// transport failure, a reply that is not a JSON object, the server's
// checksum refusal (error -1000) or a success callback that failed.
class GJPostObject : public std::enable_shared_from_this<GJPostObject> {
public:
    using SuccessAction = std::function<void(const nlohmann::json& reply, const platform::HttpResponse& request,
                                             const WWWFormWithChecksum& form)>;
    using FailAction = SuccessAction;

    GJPostObject(PostContext& context, std::string url, WWWFormWithChecksum form, SuccessAction success,
                 FailAction fail, int retryCount);
    ~GJPostObject();

    std::string name;
    std::string url;
    WWWFormWithChecksum form;
    SuccessAction successAction;
    FailAction failAction;
    int retryCount = 0;
    int RetryCount() const { return retryCount; }

    void PostCR();

private:
    void Finished(const platform::HttpResponse& answered);
    void Failed(const platform::HttpResponse& response, std::string_view result, std::string_view message);
    // Sign-in replies and replies to forms with secrets stay out of the log.
    std::string LoggableReply(const std::string& text) const;

    PostContext& context_;
    std::shared_ptr<int> live_;
};
