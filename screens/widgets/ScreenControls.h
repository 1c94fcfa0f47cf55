#pragma once

// The interface's test whether a finger is over a screen control, asked by
// the touch handler before a touch digs.
class ScreenControls {
public:
    // True when the finger's touch of this frame lies on a shown button.
    static bool IsOverScreenControl(int fingerId);
};
