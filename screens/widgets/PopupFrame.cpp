/*
 * Assembles a popup from UIFactory widgets and hands back a struct of plain pointers to its parts.
 * Build comes first, as the other methods work on the widgets it made. Title, picture and body are
 * laid out from the top edge and the buttons from the bottom, using the shared offsets below, so a
 * change to one margin moves all of them together.
 */
#include "screens/widgets/PopupFrame.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/widgets/UIFactory.h"
#include "screens/widgets/UIPalette.h"

using engine::ui::RectTransform;

namespace {

constexpr float kTitleHeight = 120.0f;
constexpr float kPictureHeight = 300.0f;
constexpr float kMargin = 50.0f;
// 50 + 120 + 20 = 190 units from the top, which is also where the picture starts.
constexpr float kBodyTop = kMargin + kTitleHeight + 20.0f;
// 50 + 150 + 30 = 230 units from the bottom, clear of the button row.
constexpr float kBodyBottom = kMargin + PopupFrame::buttonSize.y + 30.0f;
constexpr float kCloseSize = 110.0f;
constexpr float kCornerButton = kCloseSize + 40.0f;

} // namespace

PopupFrame PopupFrame::Build(engine::GameObject& parent, const std::string& name, glm::vec2 size, bool titleShadow) {
    PopupFrame frame;
    frame.panel = &UIFactory::Dialog(parent, name, size);
    // Only the panel scales. The dimmed backdrop is its parent and keeps covering the screen.
    frame.scaleObject = &frame.panel->rectTransform();
    engine::GameObject& box = frame.panel->gameObject();
    const float inner = size.x - 2.0f * kMargin;

    const auto title = [&](const char* label, glm::vec4 color, glm::vec2 offset) {
        engine::ui::Text& text = UIFactory::Label(box, label, "", 76.0f, color, true);
        text.rectTransform().Place({0.5f, 1.0f}, {0.5f, 1.0f}, glm::vec2(0.0f, -kMargin) + offset,
                                   {size.x - 2.0f * kMargin, kTitleHeight});
        return &text;
    };
    // Made before the title so that it is drawn beneath it, shifted 4 units right and 4 down.
    if (titleShadow) frame.titleShadow = title("TitleShadow", UIPalette::shadow, {4.0f, -4.0f});
    frame.title = title("Title", UIPalette::gold, {0.0f, 0.0f});

    frame.illustration = &UIFactory::Panel(box, "Illustration", glm::vec4(1.0f), false);
    frame.illustration->raycastTarget = false;
    frame.illustration->rectTransform().Place({0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -kMargin - kTitleHeight - 20.0f},
                                              {kPictureHeight, kPictureHeight});
    frame.illustration->gameObject().SetActive(false);

    // Between the picture's place and the buttons; a popup without a picture
    // keeps the same layout so its buttons stay where the thumb expects them.
    frame.body = &UIFactory::Label(box, "Body", "", 46.0f, UIPalette::text);
    frame.body->wrap = true;
    // At the default height of 1080 the body starts 510 from the top and ends 230 from the bottom,
    // which leaves 340 units for text.
    frame.body->rectTransform().Stretch(kMargin, kBodyBottom, kMargin, kBodyTop + kPictureHeight + 20.0f);

    RectTransform& row = UIFactory::Node(box, "Buttons");
    // The default row is 820 wide: two buttons and the gap take 380 + 40 + 380 = 800.
    row.Place({0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, kMargin}, {inner, buttonSize.y});
    auto* layout = row.gameObject().AddComponent<engine::ui::LayoutGroup>();
    layout->spacing = 40.0f;
    frame.buttonRow = &row;
    return frame;
}

// Lets the body start at 190 instead of 510, so it grows from 340 to 660 units at the default
// height.
void PopupFrame::WithoutPicture() const {
    illustration->gameObject().SetActive(false);
    body->rectTransform().Stretch(kMargin, kBodyBottom, kMargin, kBodyTop);
}

engine::ui::Button& PopupFrame::AddButton(const std::string& name, const std::string& label, glm::vec4 color,
                                          std::function<void()> onClick) const {
    return UIFactory::TextButton(buttonRow->gameObject(), name, label, buttonSize, color, std::move(onClick));
}

engine::ui::Button& PopupFrame::AddCloseButton(std::function<void()> onClick) const {
    engine::ui::Button& close = UIFactory::IconButton(panel->gameObject(), "CloseButton", "X", kCloseSize,
                                                      UIPalette::buttonDark, std::move(onClick));
    close.rectTransform().Place({1.0f, 1.0f}, {1.0f, 1.0f}, {-25.0f, -25.0f}, {kCloseSize, kCloseSize});
    // IconButton writes its glyph in dark text, which would hardly show on this dark face.
    if (engine::ui::Text* glyph = UIFactory::LabelOf(close)) glyph->color = UIPalette::text;
    // The title keeps clear of the close corner on either side, so it stays centred.
    const float width = panel->rectTransform().sizeDelta.x - 2.0f * kCornerButton;
    // Each side gives up 150 units, so a 920 wide panel leaves 620 for the title. The shadow must
    // shrink with it to stay aligned, and is null when Build made none.
    for (engine::ui::Text* text : {title, titleShadow})
        if (text) text->rectTransform().sizeDelta.x = width;
    return close;
}
