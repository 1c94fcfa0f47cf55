#pragma once
#include <cstdint>

namespace engine {

// Frame times are floats: 25 frames of 0.02 s sum to a hair under 0.5 s.
// Timed waits end when their clock is within this much of their time.
inline constexpr double kClockTolerance = 1e-5;

// Game time, read everywhere through Time::... while an Engine runs.
struct TimeState {
    float deltaTime = 0.0f; // scaled frame time (fixedDeltaTime inside FixedUpdate)
    float unscaledDeltaTime = 0.0f;
    double time = 0.0; // scaled seconds since start
    double unscaledTime = 0.0;
    double fixedTime = 0.0;       // time of the current physics step
    float fixedDeltaTime = 0.02f; // 0.01 on half-step levels
    float timeScale = 1.0f;       // 3 while fast-forwarding: three physics steps per frame
    float maximumDeltaTime = 0.3333f;
    std::int64_t frameCount = 0;
    std::int64_t fixedStepCount = 0;
    bool inFixedTimeStep = false;
};

class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static double time();
    static double unscaledTime();
    static double fixedTime();
    static float fixedDeltaTime();
    static void setFixedDeltaTime(float seconds);
    static float timeScale();
    static void setTimeScale(float scale);
    static std::int64_t frameCount();
    static std::int64_t fixedStepCount();
};

} // namespace engine
