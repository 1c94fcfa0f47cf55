#pragma once

namespace engine {
class GameObject;
}
class ToolTipScript;

// The tooltip's template: a dark rounded bubble with a line of text, faded
// as a whole; a tap on it is the tooltip's Click.
class ToolTipView {
public:
    static ToolTipScript* Build(engine::GameObject& parent);
};
