/*
 * Gives both kinds of post the same endpoint name, failure answer and reporting. The constructor
 * works out the endpoint once, and the reports then use it in place of the full url. Without a
 * reporting object the report methods do nothing. Scrubbed is separate from reporting and cleans
 * the error text of a response copy.
 */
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

PostReport::PostReport(const PostContext& context, const std::string& url, int retryCount) :
    context_(context), retryCount_(retryCount) {
    const std::string& base = context.settings.server_url;
    // The search from position 0 is a prefix test. A url under the base keeps its whole remaining
    // path, such as "editor/save.php"; any other keeps the part after its last slash, here
    // "save.php".
    endpoint_ =
        Trim(!base.empty() && url.rfind(base, 0) == 0 ? url.substr(base.size()) : url.substr(url.rfind('/') + 1));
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
    // Crash reports wait for the service to be active, while the health events above are handed
    // over regardless.
    if (context_.reporting && context_.reporting->IsActivated()) context_.reporting->CrashReport(message);
}

platform::HttpResponse PostReport::Scrubbed(const platform::HttpResponse& response) const {
    platform::HttpResponse out = response;
    const std::string& base = context_.settings.server_url;
    const auto scheme = base.find("://");
    if (scheme == std::string::npos) return out;
    // Takes what lies between "://" and the next slash, query or fragment. "user@host:8080" is
    // then cut to "host" by the steps below.
    std::string host = base.substr(scheme + 3, base.find_first_of("/?#", scheme + 3) - scheme - 3);
    if (const auto at = host.rfind('@'); at != std::string::npos) host = host.substr(at + 1);
    // A bracketed IPv6 host has colons of its own, so it ends at the bracket and not at the first
    // colon.
    if (!host.empty() && host.front() == '[')
        host = host.substr(1, host.find(']') - 1);
    else
        host = host.substr(0, host.find(':'));
    // The base goes first because it contains the host; replacing the host first would leave the
    // base unmatched and its path in the text.
    for (const std::string& secret : {base, host}) {
        // An empty text would be found at every position.
        if (secret.empty()) continue;
        // The 8 is the length of "<server>". Searching on after the inserted text keeps a host
        // named "server" from matching inside it without end.
        for (auto at = out.error.find(secret); at != std::string::npos; at = out.error.find(secret, at + 8))
            out.error.replace(at, secret.size(), "<server>");
    }
    return out;
}
