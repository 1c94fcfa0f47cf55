#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <random>

#include <glm/vec2.hpp>

#include "engine/Component.h"
#include "engine/Ease.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "store/PlayerData.h"

namespace engine::ui {
class RectTransform;
class Text;
} // namespace engine::ui

// One balance on screen (coins, stars, solutions). While active it follows
// its change event of the player's data and counts its number to each new
// balance; it can fly a few pooled sprites from a canvas point into its
// target. The balance itself is always stored by whoever pays, before any
// flight: quitting in the middle of an animation loses nothing.
class BalanceCounter : public engine::Component {
public:
    using Callback = std::function<void()>;
    // Makes one flying sprite under `parent` (a widget), inactive or not.
    using SpriteTemplate = std::function<engine::GameObject&(engine::GameObject& parent)>;

    engine::ui::Text* label = nullptr;
    // Where the sprites fly to (the widget's icon).
    engine::ui::RectTransform* target = nullptr;
    // Default parent of the pooled sprites.
    engine::ui::RectTransform* parentTransform = nullptr;
    SpriteTemplate animatedSprite;
    int maxSprites = 5;
    // Horizontal scatter of the sprites' start points, canvas units.
    float spread = 40.0f;
    engine::EaseFunction flightEase = engine::EaseLinear;
    float timeDelay = 0.0f;
    // Set by the screen; the scene's player data when left unset. Without
    // any the widget neither follows nor reads a balance.
    PlayerData* playerData = nullptr;

    // The value on display (not the balance).
    int shown() const { return shown_; }
    int freeSprites() const { return static_cast<int>(queue_.size()); }
    bool prepared() const { return prepared_; }
    bool counting() const { return counting_; }
    // Shows `value` for now, for a balance stored before the widget showed
    // that its fly-in then counts in.
    void CountFrom(int value);

protected:
    // What sets the three members apart.
    struct Rules {
        float countSeconds = 1.0f;
        // Coins and stars wait until their target shows, then a frame.
        bool waitForTarget = true;
        // Stars: the first flight takes no time.
        bool firstFlightAtOnce = false;
        // The wallet scatters by whole units in [-spread, spread - 1].
        bool wholeSpread = false;
        // Stars count each arrival themselves, up to the balance; the others
        // rewrite the label with the value on display.
        bool countsArrivals = false;
        const char* freeLog = "animated count ";
        const char* spriteLog = "collected ";
    };
    virtual const Rules& rules() const = 0;
    virtual int Balance(const PlayerData& player) const = 0;
    virtual PlayerData::ChangeEvent& ChangeEvent(PlayerData& player) const = 0;
    // Extra events a member follows (the coin warning).
    virtual void Follow(PlayerData& player) { (void)player; }
    virtual void Unfollow(PlayerData& player) { (void)player; }

    // Flies `count` sprites (as many as are free) from `from`, a canvas
    // point, after `delay`; `done` runs exactly once: when the last one has
    // landed, at once when none could fly, or when the widget goes before
    // that. Flights already under way finish regardless.
    void FlyIn(glm::vec2 from, int count, float delay, engine::ui::RectTransform* parent, Callback done);
    void WriteLabel();
    void SetShown(int value) { shown_ = value; }
    void StopCountUp();
    PlayerData* player() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct Flight {
        int left = 0;
        bool launched = false;
        Callback done;
    };
    engine::Routine CountUp(float duration);
    engine::Routine FlyInRoutine(glm::vec2 from, int count, float delay, engine::ui::RectTransform* parent,
                                 std::shared_ptr<Flight> flight);
    void Launch(glm::vec2 from, int count, float delay, engine::ui::RectTransform& parent,
                const std::shared_ptr<Flight>& flight);
    void Prepare(engine::ui::RectTransform& parent);
    void Landed(engine::GameObject& sprite, const std::shared_ptr<Flight>& flight);
    static void Finish(Flight& flight);

    int shown_ = 0;
    bool prepared_ = false;
    std::deque<engine::Ref<engine::GameObject>> queue_;
    std::vector<std::shared_ptr<Flight>> flights_;
    engine::RoutineHandle countUp_;
    PlayerData* followed_ = nullptr;
    PlayerData::ChangeEvent::Token changeToken_ = 0;
    bool counting_ = false;
    // Visual scatter only: a stream of its own.
    std::minstd_rand scatter_{12345u};
};
