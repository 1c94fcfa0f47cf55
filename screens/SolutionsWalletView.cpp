/*
 * Gives the shared balance counter its rules for solutions and starts the icon flight through
 * FlyIn.
 */
#include "screens/SolutionsWalletView.h"

#include <algorithm>

const BalanceCounter::Rules& SolutionsWalletView::rules() const {
    static const Rules wallet{1.0f, false, false, true, false, "Animated Solutions Count ", "Collected Solution "};
    return wallet;
}

void SolutionsWalletView::AddSolutions(glm::vec2 from, int amount, int numberOfSolutions, float delayByTime,
                                       engine::ui::RectTransform* parent, Callback onAnimationCompletedCallback) {
    (void)amount;
    // maxSprites caps the number of flying icons, however large numberOfSolutions is.
    FlyIn(from, std::min(maxSprites, numberOfSolutions), delayByTime, parent, std::move(onAnimationCompletedCallback));
}
