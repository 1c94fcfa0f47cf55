#pragma once
#include <string>
#include <vector>

// The analytics-and-crash-report service. Until its clients are wired in it
// keeps what it was given, so callers and tests can read it back.
class CloudService {
public:
    static inline bool isActivated = false;
    static inline bool InternetIsOffline = false;
    static inline std::vector<std::string> logLines;
    static inline std::vector<std::string> errors;

    static void Log(std::string line) { logLines.push_back(std::move(line)); }
    static void ReportError(std::string message) { errors.push_back(std::move(message)); }
};
