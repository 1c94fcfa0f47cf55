/*
 * Sends one checksummed JSON post and turns the answer into callbacks, log lines and health
 * reports. PostCR builds the request and gives the HTTP client a callback that owns a share of the
 * object, which keeps the post alive until Finished has run. Finished sorts the answer into
 * transport failure, unusable reply, refusal or success, and sends the first three through Failed.
 * The context is held by reference and must outlive the post.
 */
#include "store/server/GJPostObject.h"

#include <exception>
#include <typeinfo>

#include "core/Logger.h"
#include "core/TypeName.h"
#include "platform/http/IHttpClient.h"
#include "store/server/GJPostServer.h"
#include "store/server/PostReport.h"
#include "store/server/ServerSettings.h"

namespace {
std::string Trimmed(const std::string& text) {
    // Text of nothing but whitespace gives npos here, and substr would throw on it.
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}
} // namespace

// The name takes the part after the last slash, so "game/save.php" gives "Post save.php"; without
// a slash the whole url is used. Members are initialized in declaration order, so name must stay
// declared before url, which moves url_ away.
GJPostObject::GJPostObject(PostContext& context, std::string url_, WWWFormWithChecksum form_, SuccessAction success,
                           FailAction fail, int retryCount_) :
    name("Post " + url_.substr(url_.rfind('/') + 1)),
    url(std::move(url_)), form(std::move(form_)), successAction(std::move(success)), failAction(std::move(fail)),
    retryCount(retryCount_), context_(context), live_(context.live) {
    // Counts this post as in flight; the destructor takes it off again. Holding a share of the
    // counter keeps it valid for that last step.
    ++*live_;
}

GJPostObject::~GJPostObject() { --*live_; }

std::string GJPostObject::LoggableReply(const std::string& text) const {
    return GJPostServer::IsSignInScript(url) || form.HasSecretField() ? std::string("(not logged)") : text;
}

void GJPostObject::PostCR() {
    platform::HttpRequest request;
    request.url = url;
    request.body = form.GetData();
    request.headers = {{"Content-Type", "application/json"}, {"Gjchksum", form.Checksum(context_.settings.secret)}};
    request.connectTimeoutSeconds = context_.settings.connectTimeoutSeconds;
    request.totalTimeoutSeconds = context_.settings.totalTimeoutSeconds;
    if (GJPostServer::debug) Logger::Log(name + form.GetDebugURL());
    // Needs a shared_ptr that already owns the object, so PostCR cannot be called on a post made
    // on the stack or from the constructor.
    auto self = shared_from_this();
    context_.http.Send(std::move(request),
                       [self](const platform::HttpResponse& response) { self->Finished(response); });
}

void GJPostObject::Failed(const platform::HttpResponse& response, std::string_view result, std::string_view message) {
    const PostReport report(context_, url, retryCount);
    // The caller hears of the failure before the health event goes out; without a failure callback
    // the event is still sent.
    if (failAction) failAction(PostReport::FailureAnswer(result, message), response, form);
    report.Fail(result, message, response.responseCode);
}

void GJPostObject::Finished(const platform::HttpResponse& answered) {
    const PostReport report(context_, url, retryCount);
    // Everything below uses the scrubbed copy, so the callbacks and the log see the error text
    // without the server's address.
    const platform::HttpResponse response = report.Scrubbed(answered);
    if (response.outcome != platform::HttpOutcome::Success) {
        Logger::Log("<color=#993333>GJPOSTServer->Post: " + report.Endpoint() + "</color>" + form.GetDebugURL() +
                    "\nFailed with error:" + response.error);
        Failed(response, platform::OutcomeName(response.outcome), response.error);
        return;
    }
    const std::string text = Trimmed(response.body);
    if (GJPostServer::debug) Logger::Log(name + " reply: " + LoggableReply(text));
    // With no callbacks the body is not parsed, and an answer that got this far is not reported.
    if (!successAction && !failAction) return;
    const nlohmann::json reply = nlohmann::json::parse(text, nullptr, false);
    // A failed parse gives a discarded value, which is not an object either, so this one test
    // covers broken JSON as well as arrays and bare values.
    if (!reply.is_object()) {
        Logger::Warning("Could not parse json:" + LoggableReply(text));
        Failed(response, "DataProcessingError", "the reply is not a JSON object");
        return;
    }
    const auto error = reply.find("error");
    // The type is tested before get, which would throw on a text. Other error values go on to the
    // success callback, which has to look at them itself.
    if (error != reply.end() && error->is_number_integer() && error->get<long long>() == -1000) {
        Logger::Warning(":: GJPostServer :: PostCR :: " + report.Endpoint() + " refused by the server (error -1000)");
        Failed(response, "ServerRefused", "error -1000");
        return;
    }
    if (!successAction) return;
    try {
        successAction(reply, response, form);
        // Comes after the callback, so a callback that throws is reported as a failure and not as
        // a success first.
        report.Success();
    } catch (const std::exception& e) {
        const std::string message = ":: GJPostServer :: PostCR ::" + TypeName::Of(typeid(e)) +
                                    " :: \nWWW Exists : True" + " :: Download Handler Text : " + LoggableReply(text) +
                                    " :: URL : " + report.Endpoint() + " :: Message : " + e.what();
        Logger::Error(message);
        report.Crash(message);
        // Here the failure callback gets an empty object, not the result and errormessage pair
        // that Failed builds.
        if (failAction) failAction(nlohmann::json::object(), response, form);
        report.Fail("DataProcessingError", e.what(), response.responseCode);
    }
}
