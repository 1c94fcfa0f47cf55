#pragma once
#include <functional>
#include <map>
#include <string>

namespace platform {

// The push-messaging client: a new registration token, and messages with a
// data map.
class IPushMessaging {
public:
    using TokenHandler = std::function<void(const std::string& sender, const std::string& token)>;
    using MessageHandler =
        std::function<void(const std::string& sender, const std::map<std::string, std::string>& data)>;

    virtual ~IPushMessaging() = default;
    virtual void Subscribe(TokenHandler onToken, MessageHandler onMessage) = 0;
};

} // namespace platform
