#pragma once
#include <map>
#include <string>

namespace platform {
class IPushMessaging;
}

// Receives push messages: stores a new token, and turns a message that asks
// for the doll house into a flag the game reads when the main menu opens.
class PushMessageHandler {
public:
    static constexpr const char* NOTIFICATION_KEY = "StateToOpen";
    static constexpr const char* NOTIFICATION_VALUE = "cave";

    void RegisterCallbacks(platform::IPushMessaging* messaging);
    void OnTokenReceived(const std::string& sender, const std::string& token);
    void OnMessageReceived(const std::string& sender, const std::map<std::string, std::string>& data);

    const std::string& NotificationType() const { return notificationType; }
    bool SendUserToCave() const { return sendUserToCave; }
    void ResetSendUserToCave() { sendUserToCave = false; }

private:
    std::string notificationType;
    bool sendUserToCave = false;
};
