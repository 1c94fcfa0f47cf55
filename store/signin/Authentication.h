#pragma once
#include <functional>
#include <string>

// The game-services account of the phone. The desktop has none: every
// log-in answers "not available", so the game signs in as a guest.
class Authentication {
public:
    using Callback = std::function<void(bool success, const std::string& status)>;

    void LogInWithGooglePlay(Callback callback);
    std::string GetUserId() const { return {}; }
    std::string GetUserDisplayName() const { return {}; }

    Callback loginCallback;
};
