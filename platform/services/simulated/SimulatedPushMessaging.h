#pragma once
#include "platform/services/IPushMessaging.h"
#include "platform/services/simulated/ServiceCallLog.h"

namespace platform {

// A push-messaging client with no server behind it: a test (or the desktop
// shell) delivers tokens and messages by hand.
class SimulatedPushMessaging : public IPushMessaging {
public:
    explicit SimulatedPushMessaging(ServiceCallLog& log) : log_(log) {}
    void Subscribe(TokenHandler onToken, MessageHandler onMessage) override {
        log_.Record("push", "Subscribe");
        onToken_ = std::move(onToken);
        onMessage_ = std::move(onMessage);
    }
    void DeliverToken(const std::string& token) {
        if (onToken_) onToken_("simulated", token);
    }
    void DeliverMessage(const std::map<std::string, std::string>& data) {
        if (onMessage_) onMessage_("simulated", data);
    }

private:
    ServiceCallLog& log_;
    TokenHandler onToken_;
    MessageHandler onMessage_;
};

} // namespace platform
