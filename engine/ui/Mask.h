#pragma once
#include "engine/Component.h"

namespace engine::ui {

// Cuts what is drawn below its widget to the widget's rectangle, and
// touches outside it do not reach the widgets below.
class Mask : public Component {};

} // namespace engine::ui
