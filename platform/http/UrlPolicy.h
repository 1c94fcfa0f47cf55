#pragma once
#include <string>
#include <string_view>

namespace platform {

// Which addresses a post may go to: https anywhere, plain http only to this
// machine (the test and hand-run game servers), nothing else.
class UrlPolicy {
public:
    // Empty when allowed, otherwise why not.
    static std::string Check(std::string_view url);
    static bool IsLoopbackHost(std::string_view host);
};

} // namespace platform
