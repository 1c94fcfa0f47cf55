/*
 * Measures one span on the steady clock, held in static members, so a change of the device's date
 * does not affect it.
 */
#include "store/timers/LoadingStopWatch.h"

namespace Orvanta::StopWatch {

void LoadingStopWatch::Start() {
    started_ = std::chrono::steady_clock::now();
    running_ = true;
    everStarted_ = true;
}

void LoadingStopWatch::Stop() {
    // A second Stop keeps the first end time.
    if (!running_) return;
    stopped_ = std::chrono::steady_clock::now();
    running_ = false;
}

long long LoadingStopWatch::GetEllapsedTime() {
    if (!everStarted_) return 0;
    const auto end = running_ ? std::chrono::steady_clock::now() : stopped_;
    return std::chrono::duration_cast<std::chrono::milliseconds>(end - started_).count();
}

} // namespace Orvanta::StopWatch
