/*
 * Builds one reusable OK/Cancel popup whose wording and actions are filled in by Setup, which then
 * shows it. BuildWidgets stores the labels and buttons that Setup writes to, so it must have run
 * before the first Setup. A tap runs the stored action, if there is one, and then hides the view.
 */
#include "screens/AlertView.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "monetisation/GJAnalyticsManager.h"
#include "screens/widgets/PopupFrame.h"
#include "screens/widgets/UIFactory.h"
#include "screens/widgets/UIPalette.h"

void AlertView::Awake() {
    if (!instance) instance = this;
    ViewScript::Awake();
}

void AlertView::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void AlertView::BuildWidgets(engine::GameObject& into) {
    const PopupFrame frame = PopupFrame::Build(into, "Alert", {900.0f, 760.0f});
    title = frame.title;
    body = frame.body;
    frame.WithoutPicture();
    engine::ui::Button& cancel =
        frame.AddButton("CancelButton", "Cancel", UIPalette::buttonDark, [this] { CancelButtonTapped(); });
    engine::ui::Button& ok = frame.AddButton("OkButton", "OK", UIPalette::button, [this] { OKButtonTapped(); });
    cancelButton = &cancel.gameObject();
    okButton = &ok.gameObject();
    cancelButtonText = UIFactory::LabelOf(cancel);
    if (cancelButtonText) cancelButtonText->color = UIPalette::text;
    okButtonText = UIFactory::LabelOf(ok);
}

void AlertView::Setup(const std::string& titleText, const std::string& bodyText, const std::string& okText,
                      const std::optional<std::string>& cancelText, std::function<void()> ok,
                      std::function<void()> cancel) {
    title->text = titleText;
    body->text = bodyText;
    okButtonText->text = okText;
    okAction = std::move(ok);
    // The cancel action is taken only together with its text; without a text, `cancel` is ignored.
    if (cancelText) {
        cancelButtonText->text = *cancelText;
        cancelAction = std::move(cancel);
    }
    cancelButton->SetActive(cancelText.has_value());
    Show();
    if (hideBannerAd) hideBannerAd();
    if (GJAnalyticsManager::instance) GJAnalyticsManager::instance->ScreenViewed("alert_ui");
}

void AlertView::OKButtonTapped() {
    // The alert is still up while the action runs, and the Hide that follows also closes an alert
    // the action itself opened on this view.
    if (okAction) okAction();
    Hide();
}

void AlertView::CancelButtonTapped() {
    if (cancelAction) cancelAction();
    Hide();
}
