#pragma once
#include <string>

namespace platform {

// The device's two-letter region code, from the locale ("de_DE.UTF-8" gives
// "DE"); empty when the locale names none.
std::string RegionCode();

} // namespace platform
