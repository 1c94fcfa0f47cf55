#pragma once
#include <memory>

namespace platform {
class IHttpClient;
}
class IServerReporting;
struct ServerSettings;

// What a post in flight needs of its sender; `live` counts the posts in
// flight (a post holds one share until its reply has been handled).
struct PostContext {
    platform::IHttpClient& http;
    const ServerSettings& settings;
    IServerReporting* reporting = nullptr;
    std::shared_ptr<int> live = std::make_shared<int>(0);
};
