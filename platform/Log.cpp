/*
 * Passes each message to the installed sink or, without one, to stderr, with one mutex guarding
 * the sink and the verbose flag.
 */
#include "platform/Log.h"

#include <cstdio>
#include <mutex>

namespace platform {
namespace {
std::mutex gMutex;
Log::Sink gSink;
bool gVerbose = false;
} // namespace

void Log::Write(LogLevel level, std::string_view message) {
    std::lock_guard lock(gMutex);
    if (gSink) {
        // Runs with the mutex held, so a sink that logs or calls SetSink would deadlock. It
        // receives Info lines even when verbose is off.
        gSink(level, message);
        return;
    }
    if (level == LogLevel::Info && !gVerbose) return;
    const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    // The precision limits the output, since a string_view need not end in a zero byte.
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(message.size()), message.data());
}

Log::Sink Log::SetSink(Sink sink) {
    std::lock_guard lock(gMutex);
    auto previous = std::move(gSink);
    gSink = std::move(sink);
    return previous;
}

void Log::SetVerbose(bool verbose) {
    std::lock_guard lock(gMutex);
    gVerbose = verbose;
}

} // namespace platform
