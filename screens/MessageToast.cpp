#include "screens/MessageToast.h"

#include "engine/Time.h"
#include "engine/render/TextRenderer.h"
#include "screens/UIManager.h"
#include "screens/widgets/ScreenWidgets.h"

void MessageToast::BuildWidgets(engine::GameObject& into) {
    ScreenWidgets::AddPanel(into, {0.5f, 0.5f}, {0.0f, 0.0f}, {8192.0f, 120.0f}, {0.0f, 0.0f, 0.0f, 0.7f});
    text_ = ScreenWidgets::AddLabel(into, {0.5f, 0.5f}, {0.0f, 0.0f}, 30.0f, "");
}

void MessageToast::Update() {
    ShowWhile(UIManager::MessageShowing(engine::Time::unscaledTime()));
    if (isActive && text_) text_->text = UIManager::message;
}
