#pragma once
#include <string>

#include "screens/ViewScript.h"

namespace platform {
class SimulatedAdMediation;
}
namespace engine::ui {
class Text;
}

// What the desktop's simulated ad network shows while one of its adverts
// is on screen: a full-screen placeholder with a countdown, saying what a
// rewarded advert earns. It closes by itself when the network ends the
// advert, or early by its close button (a rewarded one then earns nothing).
// The level behind it stands still meanwhile, as a phone's game does under
// an advert.
class AdPlaceholderView : public ViewScript {
public:
    static inline AdPlaceholderView* instance = nullptr;
    // Canvas order: over every screen and popup.
    static constexpr int sortingOrder = 40;

    platform::SimulatedAdMediation* network = nullptr;

    // What a rewarded advert of that placement earns, in the player's words.
    static std::string RewardText(const std::string& placement);
    void CloseButtonTapped();

    engine::ui::Text* heading = nullptr;
    engine::ui::Text* rewardLabel = nullptr;
    engine::ui::Text* countdown = nullptr;

protected:
    void Awake() override;
    void OnDestroy() override;
    void BuildWidgets(engine::GameObject& into) override;
    void Update() override;

private:
    void Open(const std::string& unit, const std::string& placement);
    void Closed();

    bool rewarded_ = false;
    bool pausedLevel_ = false;
};
