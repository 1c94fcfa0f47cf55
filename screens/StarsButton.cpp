/*
 * Gives the shared counter one fixed set of star rules and passes star flights to FlyIn.
 */
#include "screens/StarsButton.h"

const BalanceCounter::Rules& StarsButton::rules() const {
    static const Rules stars{2.0f, true, true, false, true, "animated star count ", "collected star "};
    return stars;
}

void StarsButton::AddStars(glm::vec2 from, int amount, engine::ui::RectTransform* parent) {
    FlyIn(from, amount, 0.0f, parent, {});
}
