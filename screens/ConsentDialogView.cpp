/*
 * Mirrors the ad network's consent request as a popup: each frame Update shows or hides the view
 * to match whether the network is waiting for an answer. Either button passes the answer to the
 * network and hides the view at once; no answer is stored here.
 */
#include "screens/ConsentDialogView.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/services/simulated/SimulatedAdMediation.h"
#include "screens/widgets/PopupFrame.h"
#include "screens/widgets/UIFactory.h"
#include "screens/widgets/UIPalette.h"

void ConsentDialogView::Awake() {
    if (!instance) instance = this;
    ViewScript::Awake();
}

void ConsentDialogView::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void ConsentDialogView::BuildWidgets(engine::GameObject& into) {
    const PopupFrame frame = PopupFrame::Build(into, "ConsentDialog", {940.0f, 1000.0f});
    frame.WithoutPicture();
    frame.title->text = "Your privacy";
    frame.body->text =
        "We and our advertising partners use your device's advertising identifier to show adverts that suit you "
        "and to measure how they do. Do you agree? You can change your answer at any time in the settings.";
    engine::ui::Button& decline =
        frame.AddButton("DeclineButton", "Decline", UIPalette::buttonDark, [this] { DeclineTapped(); });
    if (engine::ui::Text* label = UIFactory::LabelOf(decline)) label->color = UIPalette::text;
    frame.AddButton("AcceptButton", "Accept", UIPalette::button, [this] { AcceptTapped(); });
}

void ConsentDialogView::Update() {
    // Without a network nothing is wanted, so a dialog left open gets hidden.
    const bool wanted = network && network->ConsentDialogShowing();
    if (wanted && !isActive)
        Show();
    else if (!wanted && isActive)
        Hide();
}

void ConsentDialogView::AcceptTapped() {
    // The answer goes first: as long as the network still waits for one, Update would bring the
    // hidden dialog back.
    if (network) network->AnswerConsentDialog(true);
    Hide();
}

void ConsentDialogView::DeclineTapped() {
    if (network) network->AnswerConsentDialog(false);
    Hide();
}
