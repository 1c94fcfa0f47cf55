/*
 * Logs each request and keeps its length and the running count in statics shared by the whole
 * process until Reset.
 */
#include "platform/Vibrator.h"

#include <string>

#include "platform/Log.h"

namespace platform {

void Vibrator::Vibrate(int milliseconds) {
    last_ = milliseconds;
    ++count_;
    Log::Info("vibrate " + std::to_string(milliseconds) + " ms");
}

void Vibrator::Reset() {
    last_ = 0;
    count_ = 0;
}

} // namespace platform
