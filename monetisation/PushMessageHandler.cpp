/*
 * Passes two lambdas to the messaging service: a token goes straight on to CloudService, while a
 * message's data is searched for one key whose value can raise a flag for the game to poll.
 */
#include "monetisation/PushMessageHandler.h"

#include "core/Logger.h"
#include "monetisation/CloudService.h"
#include "platform/services/IPushMessaging.h"

void PushMessageHandler::RegisterCallbacks(platform::IPushMessaging* messaging) {
    if (!messaging) return;
    // Both lambdas capture this, so the handler must stay alive for as long as they can be called.
    messaging->Subscribe(
        [this](const std::string& sender, const std::string& token) { OnTokenReceived(sender, token); },
        [this](const std::string& sender, const std::map<std::string, std::string>& data) {
            OnMessageReceived(sender, data);
        });
}

void PushMessageHandler::OnTokenReceived(const std::string&, const std::string& token) {
    CloudService::SetMessagingToken(token);
}

void PushMessageHandler::OnMessageReceived(const std::string& sender, const std::map<std::string, std::string>& data) {
    Logger::Log("Push message from: " + sender);
    if (data.empty()) return;
    Logger::Log("Push message data entries: " + std::to_string(data.size()));
    const auto found = data.find(NOTIFICATION_KEY);
    if (found == data.end()) return;
    notificationType = found->second;
    // The flag is only raised here: a later message with another value replaces notificationType
    // but leaves the flag set until ResetSendUserToCave.
    if (notificationType == NOTIFICATION_VALUE) sendUserToCave = true;
}
