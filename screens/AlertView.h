#pragma once
#include <functional>
#include <optional>
#include <string>

#include "screens/ViewScript.h"

namespace engine::ui {
class Text;
}

// The OK/Cancel alert. Unlike the message popup it runs its action before
// it hides, and it hides the banner while it shows.
class AlertView : public ViewScript {
public:
    static inline AlertView* instance = nullptr;

    engine::ui::Text* title = nullptr;
    engine::ui::Text* body = nullptr;
    engine::GameObject* okButton = nullptr;
    engine::GameObject* cancelButton = nullptr;
    engine::ui::Text* okButtonText = nullptr;
    engine::ui::Text* cancelButtonText = nullptr;
    std::function<void()> okAction;
    std::function<void()> cancelAction;
    // The level runtime's banner hiding, set by the scene.
    std::function<void()> hideBannerAd;

    // Without a cancel text the cancel button is hidden.
    void Setup(const std::string& titleText, const std::string& bodyText, const std::string& okText,
               const std::optional<std::string>& cancelText, std::function<void()> ok, std::function<void()> cancel);
    void OKButtonTapped();
    void CancelButtonTapped();

protected:
    void Awake() override;
    void OnDestroy() override;
    void BuildWidgets(engine::GameObject& into) override;
};
