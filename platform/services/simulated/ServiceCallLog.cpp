/*
 * Stores each call as a JSON object under one mutex, which also keeps file lines whole and in the
 * same order as memory.
 */
#include "platform/services/simulated/ServiceCallLog.h"

#include <fstream>

#include "platform/Log.h"

namespace platform {

void ServiceCallLog::Record(std::string_view client, std::string_view call, nlohmann::json details) {
    // These two keys replace any of the same name in `details`, and the filtered Calls relies on
    // both being present.
    details["client"] = client;
    details["call"] = call;
    std::lock_guard lock(mutex_);
    if (!file_.empty()) {
        std::ofstream out(file_, std::ios::app);
        out << details.dump() << '\n';
        if (!out) {
            Log::Warning("cannot write " + file_.string() + "; service calls stay in memory");
            // An empty path turns file output off, so the warning is not repeated for each later
            // call.
            file_.clear();
        }
    }
    calls_.push_back(std::move(details));
}

std::vector<nlohmann::json> ServiceCallLog::Calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
}

std::vector<nlohmann::json> ServiceCallLog::Calls(std::string_view client, std::string_view call) const {
    std::lock_guard lock(mutex_);
    std::vector<nlohmann::json> found;
    for (const nlohmann::json& c : calls_)
        if (c["client"] == client && c["call"] == call) found.push_back(c);
    return found;
}

void ServiceCallLog::Clear() {
    std::lock_guard lock(mutex_);
    calls_.clear();
}

} // namespace platform
