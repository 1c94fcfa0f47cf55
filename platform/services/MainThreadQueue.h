#pragma once
#include <functional>
#include <mutex>
#include <vector>

namespace platform {

// Work handed over from another thread, run on the main thread by Drain.
class MainThreadQueue {
public:
    void Post(std::function<void()> action) {
        std::lock_guard lock(mutex_);
        actions_.push_back(std::move(action));
    }
    void Drain() {
        std::vector<std::function<void()>> due;
        {
            std::lock_guard lock(mutex_);
            due.swap(actions_);
        }
        for (auto& action : due) action();
    }

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> actions_;
};

} // namespace platform
