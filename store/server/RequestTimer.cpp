/*
 * Keeps delayed calls until RunDue is given a time at or past their due time, counted from the
 * previous RunDue time.
 */
#include "store/server/RequestTimer.h"

#include <algorithm>

void RequestTimer::After(double seconds, std::function<void()> call) {
    waits_.push_back({now_ + seconds, std::move(call)});
}

void RequestTimer::RunDue(double now) {
    now_ = now;
    // Due waits leave waits_ first, since a call may push into it.
    std::vector<Wait> due;
    auto split = std::stable_partition(waits_.begin(), waits_.end(), [&](const Wait& w) { return w.due > now_; });
    std::move(split, waits_.end(), std::back_inserter(due));
    waits_.erase(split, waits_.end());
    std::stable_sort(due.begin(), due.end(), [](const Wait& a, const Wait& b) { return a.due < b.due; });
    // A call may start new waits.
    for (Wait& wait : due) wait.call();
}
