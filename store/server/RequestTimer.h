#pragma once
#include <functional>
#include <vector>

// The waits of the server commands' retries. They run on the frame clock
// (unscaled seconds) given to RunDue each frame, never on a thread; a test
// hands it a clock of its own.
class RequestTimer {
public:
    void After(double seconds, std::function<void()> call);
    // Runs, oldest first, every call whose time has come.
    void RunDue(double now);
    std::size_t Waiting() const { return waits_.size(); }
    double now() const { return now_; }

private:
    struct Wait {
        double due;
        std::function<void()> call;
    };
    std::vector<Wait> waits_;
    double now_ = 0.0;
};
