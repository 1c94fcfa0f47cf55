/*
 * Builds the popup from the shared frame and hands back its root object; the button gets an empty
 * handler, so the tap has to be wired by the caller.
 */
#include "screens/GameplayUpdatePopup.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "screens/widgets/Illustrations.h"
#include "screens/widgets/PopupFrame.h"
#include "screens/widgets/UIPalette.h"

std::vector<std::string> GameplayUpdatePopup::LocalizationKeys() {
    return {"GameplayUpdate.title", "GameplayUpdate.body", "OK"};
}

engine::GameObject* GameplayUpdatePopup::Build(engine::GameObject& parent) {
    const PopupFrame frame = PopupFrame::Build(parent, "GameplayUpdatePopup", PopupFrame::defaultSize, true);
    if (const auto picture = Illustrations::Load("Illustrations/Stars")) {
        // Without the picture the frame's illustration is left untouched.
        frame.illustration->sprite = *picture;
        frame.illustration->gameObject().SetActive(true);
    }
    frame.AddButton("OkButton", "OK", UIPalette::button, {});
    return frame.panel->gameObject().parent();
}
