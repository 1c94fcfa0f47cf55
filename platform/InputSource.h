#pragma once

namespace platform {

class TouchTracker;

// Feeds finger events into a tracker once per frame: the SDL window's
// events or a script.
class InputSource {
public:
    virtual ~InputSource() = default;
    // False once the user asked to quit.
    virtual bool Poll(TouchTracker& touches) = 0;
    // The keyboard's left Alt key is held (false without a keyboard).
    virtual bool LeftAltHeld() const { return false; }
};

} // namespace platform
