/*
 * Turns the crash-reporter calls into entries on the shared call log, under the service name
 * "crash" with the method's name and its arguments as key/value pairs; no other state is kept.
 */
#pragma once
#include "platform/services/ICrashReporter.h"
#include "platform/services/simulated/ServiceCallLog.h"

namespace platform {

// Answers as the real crash reporter would and records every call.
class SimulatedCrashReporter : public ICrashReporter {
public:
    explicit SimulatedCrashReporter(ServiceCallLog& log) : log_(log) {}
    void SetUserId(std::string_view userId) override { log_.Record("crash", "SetUserId", {{"user_id", userId}}); }
    void Log(std::string_view line) override { log_.Record("crash", "Log", {{"line", line}}); }
    void RecordException(std::string_view message) override {
        log_.Record("crash", "RecordException", {{"message", message}});
    }
    void SetCustomKey(std::string_view key, std::string_view value) override {
        log_.Record("crash", "SetCustomKey", {{"key", key}, {"value", value}});
    }

private:
    // Held by reference, so the log must outlive this reporter.
    ServiceCallLog& log_;
};

} // namespace platform
