/*
 * Reads the region from the POSIX locale variables, the first non-empty one deciding even when it
 * names no region.
 */
#include "platform/services/RegionCode.h"

#include <cstdlib>

namespace platform {

std::string RegionCode() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (!value || !*value) continue;
        const std::string locale(value);
        const std::size_t underscore = locale.find('_');
        // Two characters must follow the underscore: "de_DE" passes with 2 + 3 = 5, "de_D" gives
        // empty.
        if (underscore == std::string::npos || underscore + 3 > locale.size()) return {};
        return locale.substr(underscore + 1, 2);
    }
    return {};
}

} // namespace platform
