#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace platform {

enum class LogLevel { Info, Warning, Error };

// The process-wide log sink. Writes to stderr unless a test or the in-game
// console installs its own sink.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;
    static void Write(LogLevel level, std::string_view message);
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    // Returns the previous sink.
    static Sink SetSink(Sink sink);
    // Info lines are dropped unless verbose (headless runs stay quiet).
    static void SetVerbose(bool verbose);
};

} // namespace platform
