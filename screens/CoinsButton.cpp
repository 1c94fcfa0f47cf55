/*
 * Plugs the coin balance into the shared balance counter and adds a red shake for the player's
 * coin warning. Start remembers the label's colour, Follow the counter's position, and Restore
 * puts both back when a shake runs out or Unfollow cuts it short.
 */
#include "screens/CoinsButton.h"

#include <algorithm>
#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

constexpr float kShakeSeconds = 2.0f;
constexpr float kShakeAmplitude = 10.0f;
// About 5.6 swings a second, so some 11 in one shake.
constexpr float kShakeDegreesPerSecond = 2000.0f;

float CubicOut(float t) {
    const float k = t - 1.0f;
    return k * k * k + 1.0f;
}

} // namespace

const BalanceCounter::Rules& CoinsButton::rules() const {
    static const Rules coins{1.0f, true, false, false, false, "animated coin count ", "collected coin "};
    return coins;
}

void CoinsButton::Start() {
    if (label) color_ = label->color;
}

void CoinsButton::Follow(PlayerData& p) {
    warnToken_ = p.WarnCoins.Subscribe([this] { OnWarnCoins(); });
    if (auto* rect = gameObject().GetComponent<engine::ui::RectTransform>()) pos_ = rect->anchoredPosition;
}

void CoinsButton::Unfollow(PlayerData& p) {
    p.WarnCoins.Unsubscribe(warnToken_);
    // A shake cut short by hiding still leaves the counter as it was.
    if (shakes_ > 0) Restore();
    shakes_ = 0;
}

void CoinsButton::Restore() {
    if (label) label->color = color_;
    if (auto* rect = gameObject().GetComponent<engine::ui::RectTransform>()) rect->anchoredPosition = pos_;
}

void CoinsButton::AddCoins(glm::vec2 from, int amount, int numberOfCoins, float delayByTime,
                           engine::ui::RectTransform* parent, Callback onAnimationCompletedCallback) {
    (void)amount;
    FlyIn(from, std::min(maxSprites, numberOfCoins), delayByTime, parent, std::move(onAnimationCompletedCallback));
}

void CoinsButton::OnWarnCoins() {
    // Ends a running count first, because Shake sets the label straight to the present balance.
    StopCountUp();
    StartCoroutine(Shake(), "Shake");
}

engine::Routine CoinsButton::Shake() {
    ++shakes_;
    if (const PlayerData* p = player()) SetShown(p->Coins());
    WriteLabel();
    auto* rect = gameObject().GetComponent<engine::ui::RectTransform>();
    const glm::vec4 red{1.0f, 0.0f, 0.0f, 1.0f};
    float angle = 0.0f;
    float t = 0.0f;
    while (t < kShakeSeconds) {
        // The swing dies away fast: at 1 second CubicOut(0.5) is 0.875, so the amplitude is
        // already down from 10 to 1.25.
        const float amplitude = kShakeAmplitude + (0.0f - kShakeAmplitude) * CubicOut(t / kShakeSeconds);
        angle += engine::Time::deltaTime() * kShakeDegreesPerSecond;
        if (rect) rect->anchoredPosition = pos_ + glm::vec2(std::sin(glm::radians(angle)) * amplitude, 0.0f);
        if (label) {
            // Cubic ease-in from red back to the label's own colour.
            const float k = t / kShakeSeconds;
            // The colour lags behind the movement: at 1 second w is 0.125, so the label is still
            // seven eighths red.
            const float w = k * k * k;
            label->color = {red.r + (color_.r - red.r) * w, red.g + (color_.g - red.g) * w,
                            red.b + (color_.b - red.b) * w, 1.0f};
        }
        co_await engine::NextFrame{};
        t = std::min(kShakeSeconds, t + engine::Time::deltaTime());
    }
    --shakes_;
    // The loop ends before drawing t = 2, so the exact position and colour, with the label's own
    // alpha, are set here.
    Restore();
}
