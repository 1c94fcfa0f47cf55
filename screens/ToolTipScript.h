#pragma once
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Routine.h"

namespace engine::ui {
class CanvasGroup;
class Text;
} // namespace engine::ui

// One tooltip: it shows for three seconds, then fades out over one and
// removes itself. A tap on it restarts the wait, one second this time, from
// the fade reached so far.
class ToolTipScript : public engine::Component {
public:
    engine::ui::Text* label = nullptr;
    engine::ui::CanvasGroup* group = nullptr;
    float elapsedTime = 0.0f;
    float duration = 1.0f;
    float alpha = 1.0f;
    // Raised just before the tooltip goes.
    engine::Event<ToolTipScript*> RemovedToolTip;

    void Click();

protected:
    void Start() override;

private:
    engine::Routine Fade_CR(float wait);
};
