/*
 * Stores each value after cutting it to the limit, so the map and the crash reporter hold the same
 * text.
 */
#include "monetisation/CrashMetadata.h"

#include "platform/services/ICrashReporter.h"

CrashMetadata& CrashMetadata::Instance() {
    static CrashMetadata metadata;
    return metadata;
}

void CrashMetadata::SetMetadata(std::string_view key, std::string_view value) {
    const std::string_view kept = value.substr(0, kMaxValueLength);
    values[std::string(key)] = std::string(kept);
    if (reporter) reporter->SetCustomKey(key, kept);
}
