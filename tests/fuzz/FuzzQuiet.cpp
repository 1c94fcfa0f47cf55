/*
 * Silences the log by installing a sink that drops each message.
 */
#include "FuzzTarget.h"
#include "platform/Log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    platform::Log::SetSink([](platform::LogLevel, std::string_view) {});
    return 0;
}
