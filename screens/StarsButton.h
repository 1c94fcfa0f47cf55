#pragma once
#include <glm/vec2.hpp>

#include "screens/widgets/BalanceCounter.h"

// The star counter: counts to every star balance change in two seconds and
// flies stars into itself, the first of them at once.
class StarsButton : public BalanceCounter {
public:
    // `amount` stars fly; no delay and no callback.
    void AddStars(glm::vec2 from, int amount, engine::ui::RectTransform* parent = nullptr);
    // The star button's tap does nothing.
    void Click() {}

protected:
    const Rules& rules() const override;
    int Balance(const PlayerData& p) const override { return p.Stars(); }
    PlayerData::ChangeEvent& ChangeEvent(PlayerData& p) const override { return p.ChangeStars; }
};
