/*
 * Starts checksummed posts and tells sign-in scripts from others, which the posts use to keep
 * sign-in replies out of the log.
 */
#include "store/server/GJPostServer.h"

#include <algorithm>
#include <array>
#include <memory>

void GJPostServer::Post(const std::string& url, WWWFormWithChecksum form, GJPostObject::SuccessAction success,
                        GJPostObject::FailAction fail, int retryCount) {
    // No pointer is kept here; the post lives on through the share PostCR gives the HTTP client.
    std::make_shared<GJPostObject>(context_, url, std::move(form), std::move(success), std::move(fail), retryCount)
        ->PostCR();
}

bool GJPostServer::IsSignInScript(std::string_view url) {
    static constexpr std::array<std::string_view, 3> scripts = {"signin.php", "login_with_googleplay.php",
                                                                "login_with_gamecenter.php"};
    // "game/signin.php" gives "signin.php"; a query after the name would prevent the match.
    const std::string_view script = url.substr(url.rfind('/') + 1);
    return std::find(scripts.begin(), scripts.end(), script) != scripts.end();
}
