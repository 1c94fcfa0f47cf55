#pragma once
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "screens/widgets/BalanceCounter.h"

// The coin counter: counts to every coin balance change in a second, flies
// coins into itself, and shakes red when a purchase lacks coins.
class CoinsButton : public BalanceCounter {
public:
    // Sprites flown: min(maxSprites, numberOfCoins), after `delayByTime`.
    // `amount` is not used: the balance changes through the player's data.
    void AddCoins(glm::vec2 from, int amount, int numberOfCoins, float delayByTime,
                  engine::ui::RectTransform* parent = nullptr, Callback onAnimationCompletedCallback = {});
    void OnWarnCoins();

protected:
    const Rules& rules() const override;
    int Balance(const PlayerData& p) const override { return p.Coins(); }
    PlayerData::ChangeEvent& ChangeEvent(PlayerData& p) const override { return p.ChangeCoins; }
    void Follow(PlayerData& p) override;
    void Unfollow(PlayerData& p) override;
    void Start() override;

private:
    engine::Routine Shake();
    void Restore();

    int shakes_ = 0;

    glm::vec4 color_{1.0f};
    glm::vec2 pos_{0.0f};
    PlayerData::ChangeEvent::Token warnToken_ = 0;
};
