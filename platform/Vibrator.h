#pragma once

namespace platform {

// Stand-in for the phone's vibration service: a desktop has no motor, so a
// vibration is logged and remembered (the last length and how many there
// were), which is what tests and the window run can observe.
class Vibrator {
public:
    static void Vibrate(int milliseconds);
    static int lastMilliseconds() { return last_; }
    static int count() { return count_; }
    static void Reset();

private:
    static inline int last_ = 0;
    static inline int count_ = 0;
};

} // namespace platform
