#pragma once
#include <functional>
#include <optional>
#include <string>

#include "screens/ViewScript.h"
#include "screens/widgets/PopupFrame.h"

namespace engine::ui {
class Button;
class Image;
class RectTransform;
class Text;
} // namespace engine::ui

// The message popup: a title, a body, an optional picture and either one
// OK button or an accept and a decline button.
class PopupView : public ViewScript {
public:
    static inline PopupView* instance = nullptr;

    engine::ui::Text* title = nullptr;
    engine::ui::Text* body = nullptr;
    engine::GameObject* okButton = nullptr;
    engine::GameObject* acceptButton = nullptr;
    engine::GameObject* declineButton = nullptr;
    engine::ui::Text* okButtonText = nullptr;
    engine::ui::Text* acceptButtonLabel = nullptr;
    engine::ui::Text* declineButtonLabel = nullptr;
    engine::ui::Image* illustrationImage = nullptr;
    engine::ui::RectTransform* scaleObject = nullptr;
    std::function<void()> acceptAction;
    std::function<void()> declineAction;

    // A missing decline text gives the single OK button; an empty one
    // still gives the pair. The illustration is a name of a picture under
    // "Illustrations/" (or a picture's own name); an unknown one leaves the
    // picture as it was.
    void Setup(const std::string& titleText, const std::string& bodyText, const std::string& acceptText,
               const std::optional<std::string>& declineText, std::function<void()> accept,
               std::function<void()> decline, const std::string& illustrationName, bool animated);
    void OKButtonTapped();
    void CancelButtonTapped();

    // Opens the popup when the screens have one; false otherwise.
    static bool Open(const std::string& titleText, const std::string& bodyText, const std::string& acceptText,
                     const std::optional<std::string>& declineText, std::function<void()> accept = {},
                     std::function<void()> decline = {}, const std::string& illustrationName = {},
                     bool animated = true);

protected:
    void Awake() override;
    void OnDestroy() override;
    void BuildWidgets(engine::GameObject& into) override;

private:
    void SetIllustration(const std::string& illustrationName);
    engine::Routine Bounce();
};
