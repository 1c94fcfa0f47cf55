/*
 * Finds the finger among this frame's touches and asks ScreenButton; without an engine or a
 * matching touch the answer is false.
 */
#include "screens/widgets/ScreenControls.h"

#include "engine/Engine.h"
#include "screens/widgets/ScreenButton.h"

bool ScreenControls::IsOverScreenControl(int fingerId) {
    if (!engine::Engine::hasCurrent()) return false;
    for (const engine::Touch& touch : engine::Engine::current().input().touches())
        if (touch.fingerId == fingerId) return ScreenButton::AnyContains(touch.position);
    return false;
}
