#pragma once
#include <glm/vec2.hpp>

#include "screens/widgets/BalanceCounter.h"

// The solutions wallet: counts to every solution balance change in a second
// and flies solution icons into itself, starting within the call.
class SolutionsWalletView : public BalanceCounter {
public:
    void AddSolutions(glm::vec2 from, int amount, int numberOfSolutions, float delayByTime,
                      engine::ui::RectTransform* parent = nullptr, Callback onAnimationCompletedCallback = {});

protected:
    const Rules& rules() const override;
    int Balance(const PlayerData& p) const override { return p.Solutions(); }
    PlayerData::ChangeEvent& ChangeEvent(PlayerData& p) const override { return p.UpdateSolutions; }
};
