#include "monetisation/CrashMetadata.h"

CrashMetadata& CrashMetadata::Instance() {
    static CrashMetadata metadata;
    return metadata;
}

void CrashMetadata::SetMetadata(std::string_view key, std::string_view value) {
    values[std::string(key)] = std::string(value.substr(0, kMaxValueLength));
}
