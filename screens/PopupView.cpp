/*
 * Shows one reusable message popup. BuildWidgets makes all three buttons once; each Setup then
 * fills the texts, picks the buttons to show, replaces both actions and opens the popup. Callers
 * can go through the static Open, which needs an instance registered by Awake. The optional bounce
 * is a coroutine that changes only the scale of scaleObject.
 */
#include "screens/PopupView.h"

#include <algorithm>

#include "core/GJLerp.h"
#include "core/Logger.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/widgets/Illustrations.h"
#include "screens/widgets/UIFactory.h"
#include "screens/widgets/UIPalette.h"

void PopupView::Awake() {
    if (!instance) instance = this;
    ViewScript::Awake();
}

void PopupView::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void PopupView::BuildWidgets(engine::GameObject& into) {
    const PopupFrame frame = PopupFrame::Build(into, "MessagePopup");
    title = frame.title;
    body = frame.body;
    illustrationImage = frame.illustration;
    scaleObject = frame.scaleObject;
    engine::ui::Button& decline =
        frame.AddButton("DeclineButton", "", UIPalette::buttonDark, [this] { CancelButtonTapped(); });
    engine::ui::Button& accept = frame.AddButton("AcceptButton", "", UIPalette::button, [this] { OKButtonTapped(); });
    // OK and Accept can share one handler because Setup shows only one of them at a time.
    engine::ui::Button& ok = frame.AddButton("OkButton", "OK", UIPalette::button, [this] { OKButtonTapped(); });
    declineButton = &decline.gameObject();
    acceptButton = &accept.gameObject();
    okButton = &ok.gameObject();
    declineButtonLabel = UIFactory::LabelOf(decline);
    if (declineButtonLabel) declineButtonLabel->color = UIPalette::text;
    acceptButtonLabel = UIFactory::LabelOf(accept);
    okButtonText = UIFactory::LabelOf(ok);
}

// BuildWidgets must have run before this, since it fills the widget pointers used here.
void PopupView::Setup(const std::string& titleText, const std::string& bodyText, const std::string& acceptText,
                      const std::optional<std::string>& declineText, std::function<void()> accept,
                      std::function<void()> decline, const std::string& illustrationName, bool animated) {
    title->text = titleText;
    body->text = bodyText;
    okButtonText->text = acceptText;
    acceptButtonLabel->text = acceptText;
    if (illustrationName.empty())
        illustrationImage->gameObject().SetActive(false);
    else
        SetIllustration(illustrationName);
    acceptAction = std::move(accept);
    declineAction = std::move(decline);
    const bool pair = declineText.has_value();
    if (pair) declineButtonLabel->text = *declineText;
    declineButton->SetActive(pair);
    acceptButton->SetActive(pair);
    okButton->SetActive(!pair);
    Show();
    if (animated) {
        StartCoroutine(Bounce(), "Bounce");
    } else {
        // A bounce left from an earlier opening would go on changing the scale, so it is stopped
        // before full size is set.
        StopCoroutine("Bounce");
        scaleObject->scale = glm::vec2(1.0f);
    }
}

void PopupView::SetIllustration(const std::string& illustrationName) {
    // Names come from the server's messages too: they may only name a picture.
    if (!Illustrations::IsSafeName(illustrationName)) {
        Logger::Warning("PopupView: illustration name refused: " + illustrationName);
        return;
    }
    std::optional<engine::ui::Sprite> sprite = Illustrations::Load("Illustrations/" + illustrationName);
    // The illustrations folder is tried first, then the name as given: "Coins" looks for
    // "Illustrations/Coins" and then for "Coins".
    if (!sprite) sprite = Illustrations::Load(illustrationName);
    if (!sprite || !sprite->texture) return;
    illustrationImage->sprite = *sprite;
    illustrationImage->gameObject().SetActive(true);
    // Width follows the texture's shape while height stays: 600 by 300 pixels gives a horizontal
    // scale of 2. The max keeps a zero height from causing a division by zero.
    const float aspect =
        static_cast<float>(sprite->texture->width()) / static_cast<float>(std::max(1, sprite->texture->height()));
    illustrationImage->rectTransform().scale = {aspect, 1.0f};
}

// Waits until the container is active in the hierarchy, so the bounce does not play out unseen,
// then grows the popup from a quarter of its size to full size in one second.
engine::Routine PopupView::Bounce() {
    float elapsed = 0.0f;
    constexpr float duration = 1.0f;
    while (!container->activeInHierarchy()) co_await engine::NextFrame{};
    while (elapsed < duration) {
        scaleObject->scale = glm::vec2(GJLerp::EaseOutBounce(0.25f, 1.0f, elapsed, duration));
        co_await engine::WaitForEndOfFrame{};
        elapsed = std::min(duration, elapsed + engine::Time::deltaTime());
    }
    // The loop ends before it draws the curve's end point, so the exact full size is set here.
    scaleObject->scale = glm::vec2(1.0f);
}

void PopupView::OKButtonTapped() {
    // The popup is hidden first, so the action starts with it already told to close; with no
    // action the tap only closes it.
    Hide();
    if (acceptAction) acceptAction();
}

void PopupView::CancelButtonTapped() {
    Hide();
    if (declineAction) declineAction();
}

bool PopupView::Open(const std::string& titleText, const std::string& bodyText, const std::string& acceptText,
                     const std::optional<std::string>& declineText, std::function<void()> accept,
                     std::function<void()> decline, const std::string& illustrationName, bool animated) {
    if (!instance) {
        Logger::Log("PopupView: no screens to show \"" + titleText + "\" on");
        return false;
    }
    instance->Setup(titleText, bodyText, acceptText, declineText, std::move(accept), std::move(decline),
                    illustrationName, animated);
    return true;
}
