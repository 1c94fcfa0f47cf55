#pragma once
#include "engine/Component.h"

namespace engine::ui {

class Canvas;

// Keeps its widget (a child of the canvas) over the part of the screen that
// no notch or rounded corner hides; the screens put their controls inside.
class SafeAreaPanel : public Component {
public:
    void Apply(const Canvas& canvas);
};

} // namespace engine::ui
