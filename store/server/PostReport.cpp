#include "store/server/PostReport.h"

#include "store/server/IServerReporting.h"
#include "store/server/PostContext.h"
#include "store/server/ServerSettings.h"

namespace {
std::string Trim(std::string text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}
} // namespace

PostReport::PostReport(const PostContext& context, const std::string& url, int retryCount)
    : context_(context), retryCount_(retryCount) {
    const std::string& base = context.settings.server_url;
    endpoint_ = Trim(!base.empty() && url.rfind(base, 0) == 0 ? url.substr(base.size())
                                                               : url.substr(url.rfind('/') + 1));
}

nlohmann::json PostReport::FailureAnswer(std::string_view result, std::string_view message) {
    return {{"result", std::string(result)}, {"errormessage", std::string(message)}};
}

void PostReport::Success() const {
    if (context_.reporting)
        context_.reporting->AppAPIConnected("game server", endpoint_, "none", "success", retryCount_, "none", "none");
}

void PostReport::Fail(std::string_view errorType, std::string_view errorMessage, long responseCode) const {
    if (context_.reporting)
        context_.reporting->AppAPIConnected("game server", endpoint_, errorType, "fail", retryCount_, errorMessage,
                                            std::to_string(responseCode));
}

void PostReport::Crash(std::string_view message) const {
    if (context_.reporting && context_.reporting->IsActivated()) context_.reporting->CrashReport(message);
}
