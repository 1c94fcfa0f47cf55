#pragma once
#include <string>
#include <vector>

namespace platform {

// Opens web addresses in the system's browser. Only http, https and mailto
// addresses are opened; without a window (headless runs) they are only
// logged. Every request is kept, for tests.
class WebBrowser {
public:
    // False for an address it refuses.
    static bool Open(const std::string& url);
    static inline std::vector<std::string> requested;
};

} // namespace platform
