#pragma once
#include "screens/ViewScript.h"

namespace platform {
class SimulatedAdMediation;
}

// The simulated ad network's consent dialog: shown while the network waits
// for the player's answer, which it keeps as its user-consent flag.
class ConsentDialogView : public ViewScript {
public:
    static inline ConsentDialogView* instance = nullptr;

    platform::SimulatedAdMediation* network = nullptr;

    void AcceptTapped();
    void DeclineTapped();

protected:
    void Awake() override;
    void OnDestroy() override;
    void BuildWidgets(engine::GameObject& into) override;
    void Update() override;
};
