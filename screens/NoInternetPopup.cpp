/*
 * Builds the widgets of the connection dialog and lists the text keys that go with them. The
 * buttons get empty handlers or none, so whoever calls Build has to wire them through the returned
 * root.
 */
#include "screens/NoInternetPopup.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/widgets/UIFactory.h"
#include "screens/widgets/UIPalette.h"

using engine::ui::Text;

std::vector<std::string> NoInternetPopup::LocalizationKeys() {
    // Four keys serve five labels, since the title and its shadow show the same text.
    return {"NoInternet.title", "NoInternet.body", "Retry", "Home"};
}

engine::GameObject* NoInternetPopup::Build(engine::GameObject& parent) {
    engine::ui::Image& panel = UIFactory::Dialog(parent, "NoInternetPopup", {900.0f, 760.0f});
    engine::GameObject& root = *panel.gameObject().parent();
    engine::GameObject& box = panel.gameObject();
    const auto title = [&](const char* name, glm::vec4 color, glm::vec2 offset) {
        Text& text = UIFactory::Label(box, name, "No Internet", 80.0f, color, true);
        text.rectTransform().Place({0.5f, 1.0f}, {0.5f, 1.0f}, glm::vec2(0.0f, -50.0f) + offset, {800.0f, 110.0f});
    };
    // The shadow is made before the title so that it lies beneath it; the offset of 4 right and 4
    // down lets its edge show.
    title("TitleShadow", UIPalette::shadow, {4.0f, -4.0f});
    title("Title", UIPalette::gold, {0.0f, 0.0f});
    Text& body = UIFactory::Label(box, "Body", "Check your connection and try again.", 48.0f, UIPalette::text);
    body.wrap = true;
    body.rectTransform().Place({0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -180.0f}, {780.0f, 200.0f});
    // No label of its own, so the texts stay title, shadow, body, retry, home.
    engine::ui::Image& close = UIFactory::Panel(box, "CloseButton", UIPalette::buttonDark);
    // The pivot is the button's centre, 20 units in from the top right corner, so the 100-unit
    // square sticks out 30 units past both edges.
    close.rectTransform().Place({1.0f, 1.0f}, {0.5f, 0.5f}, {-20.0f, -20.0f}, {100.0f, 100.0f});
    close.gameObject().AddComponent<engine::ui::Button>();
    UIFactory::TextButton(box, "RetryButton", "Retry", {420.0f, 140.0f}, UIPalette::button, {})
        .rectTransform()
        .Place({0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 210.0f}, {420.0f, 140.0f});
    // The row fills 50 to 190 units above the box's bottom edge and Retry starts at 210, which
    // leaves a gap of 20.
    engine::GameObject& homeRow = UIFactory::Node(box, "HomeRow").gameObject();
    homeRow.GetComponent<engine::ui::RectTransform>()->Place({0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 50.0f},
                                                             {420.0f, 140.0f});
    UIFactory::TextButton(homeRow, "HomeButton", "Home", {420.0f, 140.0f}, UIPalette::buttonDark, {})
        .rectTransform()
        .Stretch();
    if (Text* home = UIFactory::LabelOf(*homeRow.GetComponentInChildren<engine::ui::Button>(true)))
        home->color = UIPalette::text;
    return &root;
}
