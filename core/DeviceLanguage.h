#pragma once
#include <string>

// The device's language as a text column code, from the system's preferred
// locales (no window needed); "en" when the system names none.
class DeviceLanguage {
public:
    static std::string Code();
};
