/*
 * Shows one tutorial line at a time and reports its closing through a callback. SetupDialog must
 * come first: it stops the old typing, drops the old button subscription and stores the line and
 * callback. ShowTutorialDialog then opens the panel and starts the typing coroutine. A tap on the
 * dim area or the focused button ends in closeDialog, which dismisses the panel before it calls
 * back, so the callback is free to set up the next line.
 */
#include "screens/TutorialDialogView.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "monetisation/GJAnalyticsManager.h"
#include "screens/widgets/UIFactory.h"
#include "screens/widgets/UIPalette.h"

namespace {

// The length of the first `chars` code points of a UTF-8 text, in bytes.
std::size_t BytesOfCodePoints(const std::string& text, std::size_t chars) {
    std::size_t at = 0;
    for (std::size_t n = 0; n < chars && at < text.size(); ++n) {
        // Steps over a lead byte, then over its continuation bytes (10xxxxxx), so a character is
        // never cut in half: two code points of "aé" give 3 bytes.
        ++at;
        while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
    }
    return at;
}

// Counts the bytes that are not continuation bytes, one per code point: "aé" has 3 bytes and gives
// 2.
std::size_t CodePoints(const std::string& text) {
    std::size_t n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

} // namespace

void TutorialDialogView::BuildWidgets(engine::GameObject& into) {
    engine::ui::Image& bubble = UIFactory::Dialog(into, "Tutorial Dialog", {900.0f, 420.0f});
    engine::GameObject& dim = *bubble.gameObject().parent();
    outsideRegionButton = dim.AddComponent<engine::ui::Button>();
    // The button is the whole dim area, so a pressed scale of 1 keeps the screen from shrinking
    // under a tap.
    outsideRegionButton->pressedScale = 1.0f;
    outsideRegionButton->onClick.Subscribe([this] {
        if (tapCloses_) closeDialog();
    });
    tutorialDialog = &bubble.gameObject();
    bubble.color = {0.98f, 0.94f, 0.84f, 0.97f};
    bubble.rectTransform().anchorMin = bubble.rectTransform().anchorMax = {0.5f, 0.62f};
    tutorialTextbox = &UIFactory::Label(bubble.gameObject(), "Text", "", 54.0f, UIPalette::darkText, true);
    tutorialTextbox->wrap = true;
    tutorialTextbox->rectTransform().Stretch(40.0f, 110.0f, 40.0f, 36.0f);
    engine::ui::Text& hint =
        UIFactory::Label(bubble.gameObject(), "Hint", "tap to continue", 38.0f, {0.45f, 0.32f, 0.2f, 1.0f});
    hint.rectTransform().Place({0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 30.0f}, {800.0f, 60.0f});
}

void TutorialDialogView::SetupDialog(const std::string& text, std::function<void()> callback,
                                     engine::ui::Button* focusedObj) {
    StopCoroutine(typing_);
    Hide();
    if (tutorialDialog) tutorialDialog->SetActive(false);
    Unwire();
    // Taps stay off unless there is a line to read; with an empty text the dim area does not
    // react.
    tapCloses_ = false;
    textToDisplay.clear();
    if (tutorialTextbox && !text.empty()) {
        textToDisplay = text;
        tutorialTextbox->text.clear();
        tapCloses_ = true;
    }
    if (!callback) return;
    closeCallback = std::move(callback);
    if (focusedObj) {
        // The element's own action runs too: the close comes on top of it.
        focusedObjectButton = engine::Ref<engine::ui::Button>(focusedObj);
        focusedToken_ = focusedObj->onClick.Subscribe([this] { closeDialog(); });
    }
}

void TutorialDialogView::ResetPanel() {
    if (!container) return;
    if (auto* rect = container->GetComponent<engine::ui::RectTransform>()) {
        rect->Stretch();
        rect->scale = {1.0f, 1.0f};
    }
}

void TutorialDialogView::ShowTutorialDialog() {
    ResetPanel();
    Show();
    if (!textToDisplay.empty()) {
        if (tutorialDialog) tutorialDialog->SetActive(true);
        typing_ = StartCoroutine(displayTextOverTime(textTransitionTime), "displayTextOverTime");
    }
    if (GJAnalyticsManager::instance) GJAnalyticsManager::instance->ScreenViewed("tutorial_screen");
}

engine::Routine TutorialDialogView::displayTextOverTime(float seconds) {
    // Typing works on its own copy, as Dismiss and SetupDialog clear the member.
    const std::string text = textToDisplay;
    const std::size_t count = CodePoints(text);
    if (count == 0) co_return;
    // The total time is shared out: 30 characters in 1.5 seconds wait 0.05 seconds each.
    const float delay = seconds / static_cast<float>(count);
    for (std::size_t shown = 1; shown <= count; ++shown) {
        if (tutorialTextbox) tutorialTextbox->text = text.substr(0, BytesOfCodePoints(text, shown));
        co_await engine::WaitForSeconds{delay};
    }
}

void TutorialDialogView::Unwire() {
    // Needs the button and its token together, so it runs before SetupDialog stores a new pair.
    if (engine::ui::Button* focused = focusedObjectButton.get()) focused->onClick.Unsubscribe(focusedToken_);
    focusedObjectButton = {};
    focusedToken_ = 0;
}

void TutorialDialogView::Dismiss() {
    Unwire();
    tapCloses_ = false;
    StopCoroutine(typing_);
    Hide();
    textToDisplay.clear();
}

void TutorialDialogView::closeDialog() {
    // A second close of the same showing stops here, so the callback does not run twice.
    if (!isActive) return;
    Dismiss();
    // The callback may open the dialog again with the next line.
    if (closeCallback) {
        // Runs a copy, since a callback that calls SetupDialog replaces closeCallback while it is
        // still executing.
        auto callback = closeCallback;
        callback();
    }
}
