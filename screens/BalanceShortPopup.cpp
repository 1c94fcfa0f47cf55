/*
 * Fills a popup frame with the texts, picture and close button described by the derived class's
 * Looks, then lets that class add its own buttons. Showing it also reports the screen event.
 */
#include "screens/BalanceShortPopup.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "monetisation/GJAnalyticsManager.h"
#include "screens/widgets/Illustrations.h"
#include "screens/widgets/PopupFrame.h"

void BalanceShortPopup::BuildWidgets(engine::GameObject& into) {
    const PopupFrame frame = PopupFrame::Build(into, looks_.name, {920.0f, 1000.0f});
    frame.title->text = looks_.title;
    frame.body->text = looks_.body;
    // If no picture loads, the illustration stays as the frame built it.
    if (const auto picture = Illustrations::Load(looks_.illustration)) {
        frame.illustration->sprite = *picture;
        frame.illustration->gameObject().SetActive(true);
    }
    frame.AddCloseButton([this] { OnCloseClicked(); });
    AddButtons(frame);
}

void BalanceShortPopup::Show() {
    ViewScript::Show();
    if (GJAnalyticsManager::instance) GJAnalyticsManager::instance->ScreenViewed(looks_.screenEvent);
}
