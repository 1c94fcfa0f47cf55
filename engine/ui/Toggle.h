#pragma once
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

// An on/off control: a tap flips it; `graphic` (the check mark) shows while on.
class Toggle : public Selectable {
public:
    GameObject* graphic = nullptr;
    Event<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    // Raises onValueChanged when the value changes, unless `quiet`.
    void SetIsOn(bool on, bool quiet = false);
    void OnPointerClick(const PointerEvent& e) override;

private:
    bool isOn_ = false;
};

} // namespace engine::ui
