/*
 * Lays a dark band with one wrapped label across the middle of the screen and follows the message
 * state held by UIManager. Update polls that state whenever it runs, so showing a message needs no
 * call to the toast itself.
 */
#include "screens/MessageToast.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/UIManager.h"
#include "screens/widgets/UIFactory.h"
#include "screens/widgets/UIPalette.h"

void MessageToast::BuildWidgets(engine::GameObject& into) {
    engine::ui::Image& band = UIFactory::Panel(into, "Band", {0.0f, 0.0f, 0.0f, 0.7f}, false);
    // The band must not catch touches, or it would block the screen under it while a message
    // shows.
    band.raycastTarget = false;
    band.rectTransform().anchorMin = {0.0f, 0.5f};
    band.rectTransform().anchorMax = {1.0f, 0.5f};
    band.rectTransform().sizeDelta = {0.0f, 200.0f};
    text_ = &UIFactory::Label(band.gameObject(), "Text", "", 48.0f, UIPalette::text, true);
    text_->wrap = true;
    text_->rectTransform().Stretch(40.0f, 10.0f, 40.0f, 10.0f);
}

void MessageToast::Update() {
    const bool wanted = UIManager::MessageShowing(engine::Time::unscaledTime());
    if (wanted != isActive) {
        if (wanted)
            Show();
        else
            Hide();
    }
    if (isActive && text_) text_->text = UIManager::message;
}
