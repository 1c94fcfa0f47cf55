#include "monetisation/GJAnalyticsManager.h"

GJAnalyticsManager& GJAnalyticsManager::Instance() {
    static GJAnalyticsManager manager;
    return manager;
}

void GJAnalyticsManager::Send(std::string name, std::vector<std::pair<std::string, std::string>> parameters) {
    sent.push_back({std::move(name), std::move(parameters)});
}
