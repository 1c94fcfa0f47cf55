/*
 * Keeps a number on screen in step with a balance and flies pooled sprites to its icon. Enabling
 * subscribes to the balance's change event, and each change starts a count from the shown value to
 * the new balance. A flight takes sprites from the queue, and each landing puts its sprite back
 * and counts the flight down until its callback runs. The routines, the tweens and the widget's
 * end can all finish a flight, so they share one record of it, which lets the callback run only
 * once.
 */
#include "screens/widgets/BalanceCounter.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/Logger.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITween.h"
#include "screens/ScreenData.h"
#include "screens/UIManager.h"

using engine::ui::RectTransform;

namespace {

// Seconds added per sprite, so they arrive one after another: 0.2, 0.4, 0.6, or 0, 0.2, 0.4 when
// the first takes no time.
constexpr float kFlightStep = 0.2f;

// A canvas point in the units a centred child of `parent` is placed in.
glm::vec2 InParent(const RectTransform& parent, glm::vec2 canvasPoint) {
    // The centre is subtracted because Prepare anchors the sprites to the middle of their parent.
    return parent.ChildMapping().Inverse(canvasPoint) - parent.rect().center();
}

} // namespace

PlayerData* BalanceCounter::player() const { return playerData ? playerData : ScreenData::Player(); }

void BalanceCounter::OnEnable() {
    PlayerData* p = player();
    if (!p) return;
    followed_ = p;
    changeToken_ = ChangeEvent(*p).Subscribe([this] {
        // The old count is stopped first, as two routines would both write shown_. The new one
        // goes on from the number on display, without a jump.
        StopCountUp();
        countUp_ = StartCoroutine(CountUp(rules().countSeconds), "CountUp");
    });
    Follow(*p);
    // On enabling, the balance appears at once; only later changes are counted.
    shown_ = Balance(*p);
    WriteLabel();
}

void BalanceCounter::OnDisable() {
    if (followed_) {
        ChangeEvent(*followed_).Unsubscribe(changeToken_);
        Unfollow(*followed_);
        followed_ = nullptr;
    }
    // The engine stops the routines: a count-up and a fly-in still waiting
    // for its target end here, and that fly-in's callback runs now.
    counting_ = false;
    for (const auto& flight : flights_)
        if (!flight->launched) Finish(*flight);
    // Launched flights still in the air stay listed, so that OnDestroy can finish them; those
    // whose callback has run are dropped.
    std::erase_if(flights_, [](const auto& f) { return !f->done; });
}

void BalanceCounter::OnDestroy() {
    // Sprites going with the widget stop their tweens without landing.
    for (const auto& flight : flights_) Finish(*flight);
    flights_.clear();
}

void BalanceCounter::CountFrom(int value) {
    StopCountUp();
    shown_ = value;
    WriteLabel();
}

void BalanceCounter::WriteLabel() {
    if (label) label->text = std::to_string(shown_);
}

void BalanceCounter::StopCountUp() {
    if (counting_) StopCoroutine(countUp_);
    counting_ = false;
}

// Counting from 100 to 200 in one second, 0.5 s gives k = -0.5 and a factor of 0.875, so 187.5 is
// shown as 188. The end value is fixed at the start, which is why the balance is read again after
// the loop.
engine::Routine BalanceCounter::CountUp(float duration) {
    counting_ = true;
    const double start = shown_;
    const double end = followed_ ? Balance(*followed_) : shown_;
    float elapsed = 0.0f;
    while (true) {
        co_await engine::WaitForEndOfFrame{};
        // Cubic ease-out; halves go to the even neighbour.
        const double k = elapsed / duration - 1.0;
        shown_ = static_cast<int>(std::nearbyint(start + (end - start) * (k * k * k + 1.0)));
        WriteLabel();
        elapsed = std::min(duration, elapsed + engine::Time::deltaTime());
        if (elapsed >= duration) break;
    }
    // The balance now, which may have moved on since the start.
    if (followed_) shown_ = Balance(*followed_);
    WriteLabel();
    counting_ = false;
}

void BalanceCounter::Prepare(RectTransform& parent) {
    for (int i = 0; i < maxSprites && animatedSprite; ++i) {
        engine::GameObject& sprite = animatedSprite(parent.gameObject());
        if (auto* rect = sprite.GetComponent<RectTransform>()) {
            rect->anchorMin = rect->anchorMax = rect->pivot = {0.5f, 0.5f};
            rect->scale = {1.0f, 1.0f};
        }
        sprite.SetActive(false);
        queue_.emplace_back(&sprite);
    }
    // Set even when there is no sprite template; flights then find the queue empty and finish at
    // once.
    prepared_ = true;
}

void BalanceCounter::FlyIn(glm::vec2 from, int count, float delay, RectTransform* parent, Callback done) {
    timeDelay = delay;
    RectTransform* under = parent ? parent : parentTransform;
    auto flight = std::make_shared<Flight>();
    flight->done = std::move(done);
    // Listed before the checks below, so each way out has the same record to finish.
    flights_.push_back(flight);
    if (!under || !target) {
        Logger::Warning(std::string(rules().freeLog) + "0: nowhere to fly");
        Finish(*flight);
        return;
    }
    if (!prepared_) Prepare(*under);
    if (!rules().waitForTarget) {
        Launch(from, count, delay, *under, flight);
        return;
    }
    // An inactive widget cannot wait for its target in a routine, so the callback runs now and
    // nothing flies.
    if (!isActiveAndEnabled()) {
        Finish(*flight);
        return;
    }
    StartCoroutine(FlyInRoutine(from, count, delay, under, flight), "FlyIn");
}

engine::Routine BalanceCounter::FlyInRoutine(glm::vec2 from, int count, float delay, RectTransform* parent,
                                             std::shared_ptr<Flight> flight) {
    Logger::Log(std::string(rules().freeLog) + std::to_string(queue_.size()));
    co_await engine::WaitUntil{[this] { return target->gameObject().activeInHierarchy(); }};
    co_await engine::NextFrame{};
    co_await engine::WaitForEndOfFrame{};
    Launch(from, count, delay, *parent, flight);
}

void BalanceCounter::Launch(glm::vec2 from, int count, float delay, RectTransform& parent,
                            const std::shared_ptr<Flight>& flight) {
    const Rules& r = rules();
    if (!r.waitForTarget) Logger::Log(std::string(r.freeLog) + std::to_string(queue_.size()));
    const glm::vec2 start = InParent(parent, from);
    const glm::vec2 end = InParent(parent, target->CanvasRect().center());
    engine::Ref<BalanceCounter> self(this);
    for (int i = 0; i < count; ++i) {
        while (!queue_.empty() && !queue_.front()) queue_.pop_front();
        // Sprites are not made on demand: asking for 8 with 5 free flies 5.
        if (queue_.empty()) continue;
        engine::GameObject* sprite = queue_.front().get();
        queue_.pop_front();
        auto* rect = sprite->GetComponent<RectTransform>();
        if (!rect) continue;
        sprite->SetActive(true);
        // A spread of 40 gives whole offsets from -40 to 39. The max keeps the range valid for a
        // spread below 1, where both ends become 0.
        const float offset = r.wholeSpread
                                 ? static_cast<float>(std::uniform_int_distribution<int>(
                                       -static_cast<int>(spread), std::max(0, static_cast<int>(spread) - 1))(scatter_))
                                 : std::uniform_real_distribution<float>(-spread, spread)(scatter_);
        rect->anchoredPosition = start + glm::vec2(offset, 0.0f);
        Logger::Log(std::string(r.spriteLog) + sprite->name);
        const float seconds = static_cast<float>(r.firstFlightAtOnce ? i : i + 1) * kFlightStep;
        ++flight->left;
        engine::ui::UITween::MoveAnchored(*rect, end, seconds)
            .SetDelay(delay)
            .SetEase(flightEase)
            .SetOnComplete([self, ref = engine::Ref<engine::GameObject>(sprite), flight] {
                // If the widget or the sprite is gone, the landing is still counted, or the flight
                // would never finish.
                if (BalanceCounter* counter = self.get(); counter && ref)
                    counter->Landed(*ref.get(), flight);
                else if (--flight->left <= 0)
                    Finish(*flight);
            });
    }
    // Until this is set, Landed does not finish the flight, so a sprite that lands during the loop
    // cannot run the callback while others are still to start.
    flight->launched = true;
    if (flight->left == 0) Finish(*flight);
}

void BalanceCounter::Landed(engine::GameObject& sprite, const std::shared_ptr<Flight>& flight) {
    sprite.SetActive(false);
    queue_.emplace_back(&sprite);
    // Adds one but does not pass the balance, nor lower a number already above it: 7 with a
    // balance of 9 becomes 8, while 12 with a balance of 9 stays 12.
    if (rules().countsArrivals && followed_) shown_ = std::min(shown_ + 1, std::max(shown_, Balance(*followed_)));
    WriteLabel();
    if (--flight->left <= 0 && flight->launched) Finish(*flight);
}

void BalanceCounter::Finish(Flight& flight) {
    if (!flight.done) return;
    // Moved out and cleared before the call, so that a callback which leads back here finds
    // nothing left to run.
    Callback done = std::move(flight.done);
    flight.done = nullptr;
    done();
}
