/*
 * Serves game time from the TimeState of the current Engine, or from constant defaults when there
 * is none. The two setters check their value, then write to that same state, so later reads see
 * the change at once.
 */
#include "engine/Time.h"

#include <string>

#include "engine/Engine.h"
#include "platform/Log.h"

namespace engine {
namespace {
// Read without an engine (tools, static set-up): the defaults.
const TimeState& State() {
    static const TimeState defaults;
    return Engine::hasCurrent() ? Engine::current().time() : defaults;
}
} // namespace

float Time::deltaTime() { return State().deltaTime; }
float Time::unscaledDeltaTime() { return State().unscaledDeltaTime; }
double Time::time() { return State().time; }
double Time::unscaledTime() { return State().unscaledTime; }
double Time::fixedTime() { return State().fixedTime; }
float Time::fixedDeltaTime() { return State().fixedDeltaTime; }
float Time::timeScale() { return State().timeScale; }
std::int64_t Time::frameCount() { return State().frameCount; }
std::int64_t Time::fixedStepCount() { return State().fixedStepCount; }

void Time::setFixedDeltaTime(float seconds) {
    // The negated comparison refuses NaN along with zero and negative values; the old step stays
    // in force.
    if (!(seconds > 0.0f)) {
        platform::Log::Error("Time.fixedDeltaTime must be positive, got " + std::to_string(seconds));
        return;
    }
    // Without an engine the value is dropped, since the defaults are const.
    if (Engine::hasCurrent()) Engine::current().time().fixedDeltaTime = seconds;
}

void Time::setTimeScale(float scale) {
    // Zero is allowed here, unlike for the fixed step, while NaN is still refused.
    if (!(scale >= 0.0f)) {
        platform::Log::Error("Time.timeScale must not be negative, got " + std::to_string(scale));
        return;
    }
    if (Engine::hasCurrent()) Engine::current().time().timeScale = scale;
}

} // namespace engine
