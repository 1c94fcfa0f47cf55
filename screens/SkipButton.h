#pragma once
#include "engine/Component.h"

namespace engine::ui {
class Button;
}

// The skip prompt over a level the player keeps restarting: a button that
// offers to skip the level for a rewarded video.
class SkipButton : public engine::Component {
public:
    engine::ui::Button* button = nullptr;

    void Show();
    void Hide();
    bool isShowing() const;
};
