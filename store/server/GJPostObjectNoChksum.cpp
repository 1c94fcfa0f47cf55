/*
 * Sends one form-encoded post without a checksum and handles its answer. As with the checksummed
 * post, the HTTP client's callback owns a share of the object, so it lives until Finished has run,
 * and the live count follows its lifetime. Finished is less strict about replies: arrays, bare
 * values and error replies all reach the success callback.
 */
#include "store/server/GJPostObjectNoChksum.h"

#include <exception>
#include <stdexcept>
#include <typeinfo>

#include "core/Logger.h"
#include "platform/http/IHttpClient.h"
#include "store/server/PostReport.h"
#include "store/server/ServerSettings.h"

GJPostObjectNoChksum::GJPostObjectNoChksum(PostContext& context, std::string url_, WWWForm form_, SuccessAction success,
                                           FailAction fail, int retryCount_) :
    url(std::move(url_)),
    form(std::move(form_)), successAction(std::move(success)), failAction(std::move(fail)), retryCount(retryCount_),
    context_(context), live_(context.live) {
    // The destructor undoes this, so the count drops when the last share of the post goes.
    ++*live_;
}

GJPostObjectNoChksum::~GJPostObjectNoChksum() { --*live_; }

void GJPostObjectNoChksum::PostCR() {
    platform::HttpRequest request;
    request.url = url;
    request.body = form.GetData();
    request.headers = {{"Content-Type", "application/x-www-form-urlencoded"}};
    request.connectTimeoutSeconds = context_.settings.connectTimeoutSeconds;
    request.totalTimeoutSeconds = context_.settings.totalTimeoutSeconds;
    // Throws unless a shared_ptr already owns the post, so create it with make_shared before
    // calling PostCR.
    auto self = shared_from_this();
    context_.http.Send(std::move(request),
                       [self](const platform::HttpResponse& response) { self->Finished(response); });
}

void GJPostObjectNoChksum::Finished(const platform::HttpResponse& answered) {
    const PostReport report(context_, url, retryCount);
    // The copy has the server's address removed from its error text before it is logged or handed
    // to a callback.
    const platform::HttpResponse response = report.Scrubbed(answered);
    if (response.outcome != platform::HttpOutcome::Success) {
        Logger::Log("<color=#770000>GJPOSTServer->Post: " + report.Endpoint() +
                    "</color>\nFailed with error:" + response.error);
        // The failure callback belongs to this transport branch; a reply that cannot be processed
        // is logged and reported below.
        if (failAction)
            failAction(PostReport::FailureAnswer(platform::OutcomeName(response.outcome), response.error), response,
                       form);
        report.Fail(platform::OutcomeName(response.outcome), response.error, response.responseCode);
        return;
    }
    const nlohmann::json reply = nlohmann::json::parse(response.body, nullptr, false);
    try {
        // An empty body fails to parse and ends here, while the JSON text null parses and goes on.
        // Throwing lets unreadable replies share the reporting of a callback that failed.
        if (reply.is_discarded()) throw std::runtime_error("the reply is not JSON");
        // The success callback is optional, and a readable reply is reported as a success without
        // one too.
        if (successAction) successAction(reply, response, form);
        report.Success();
    } catch (const std::exception& e) {
        const std::string message =
            std::string(":: GJPostServerNoChksum :: PostCR :: Null Reference Exception :: \nWWW Exists : True") +
            " :: URL : " + report.Endpoint() + " :: Message : " + e.what();
        Logger::Error(message);
        report.Crash(message);
        report.Fail("DataProcessingError", e.what(), response.responseCode);
    }
}
