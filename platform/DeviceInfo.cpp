/*
 * Derives a region code from the locale variables and a model name from uname, with a fixed answer
 * for each when the system gives nothing usable.
 */
#include "platform/DeviceInfo.h"

#include <cctype>
#include <cstdlib>

#include <sys/utsname.h>

namespace platform {

std::string DeviceInfo::RegionCode() {
    // A variable without a usable region does not end the search: with LC_ALL set to "C", LANG can
    // still supply one.
    for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const char* value = std::getenv(name);
        if (!value) continue;
        const std::string locale(value);
        const auto underscore = locale.find('_');
        // Two characters must follow the underscore: "de_D" has length 4, less than 2 + 3, and is
        // passed over.
        if (underscore == std::string::npos || locale.size() < underscore + 3) continue;
        std::string region = locale.substr(underscore + 1, 2);
        if (!std::isalpha(static_cast<unsigned char>(region[0])) ||
            !std::isalpha(static_cast<unsigned char>(region[1])))
            continue;
        for (char& c : region) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return region;
    }
    return "US";
}

std::string DeviceInfo::DeviceModel() {
    utsname info{};
    if (uname(&info) != 0) return "desktop";
    return std::string(info.sysname) + " " + info.machine;
}

} // namespace platform
