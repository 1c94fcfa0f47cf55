#pragma once
#include <string>

#include "core/DeathCause.h"
#include "screens/ViewScript.h"

namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui

// The screen of a lost attempt, faded in shortly after the loss so the
// player sees what happened: what killed the miner (when the game knows),
// retry, and the skip-level offer with its lock. The advert badge on retry
// warns that a retry may show an interstitial.
class GameOverView : public ViewScript {
public:
    static inline GameOverView* instance = nullptr;

    engine::ui::Text* causeLabel = nullptr;
    engine::ui::Button* retryButton = nullptr;
    engine::ui::Button* skipLevelButton = nullptr;
    engine::GameObject* skipButtonLock = nullptr;
    engine::GameObject* adIcon = nullptr;

    // The line naming a cause; empty for an unknown one.
    static std::string CauseText(DeathCause cause);
    // Said on the next showing; the runtime sets it at the loss.
    void SetCause(DeathCause cause);

    void ShowFade(float waitTime) override;
    void ShowSkipLevel();
    void CheckAdIconOnRetry();
    void ToggleAdIcon(bool shown);

protected:
    void Awake() override;
    void OnDestroy() override;
    void BuildWidgets(engine::GameObject& into) override;

private:
    void ShowSkipToast() const;
};
