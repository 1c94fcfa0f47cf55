#pragma once
#include <string_view>

// The game's log facade. It has no switch of its own: the platform log decides
// what is shown, so staff builds and tests see the same lines.
class Logger {
public:
    static void Log(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
};
