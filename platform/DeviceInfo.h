#pragma once
#include <string>

namespace platform {

// What the device says about itself: the region code sent with the sign-in
// (from the locale, "de_DE.UTF-8" → "DE"; "US" when none is set) and the
// model name.
class DeviceInfo {
public:
    static std::string RegionCode();
    static std::string DeviceModel();
};

} // namespace platform
