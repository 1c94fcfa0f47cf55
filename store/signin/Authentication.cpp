/*
 * Stores the callback, then answers it with failure before LogInWithGooglePlay returns.
 */
#include "store/signin/Authentication.h"

#include "core/Logger.h"

void Authentication::LogInWithGooglePlay(Callback callback) {
    loginCallback = std::move(callback);
    Logger::Log("Fail to Authenticated");
    if (loginCallback) loginCallback(false, "not available");
}
