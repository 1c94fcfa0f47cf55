#pragma once
#include <string>
#include <utility>
#include <vector>

// The analytics hub. Events are kept in order until the destinations are
// wired in; tests read them back.
class GJAnalyticsManager {
public:
    struct Event {
        std::string name;
        std::vector<std::pair<std::string, std::string>> parameters;
    };

    static GJAnalyticsManager& Instance();

    std::vector<Event> sent;

    void Send(std::string name, std::vector<std::pair<std::string, std::string>> parameters = {});
    void ScreenViewed(const std::string& screenName) { Send("screen_viewed", {{"screen", screenName}}); }
    void Reset() { sent.clear(); }
};
