/*
 * Turns SDL events into touch tracker calls. Poll drains SDL's queue through Handle, which picks a
 * finger number and converts the position to drawable pixels counted from the bottom left. Mouse
 * positions come in window points and touch positions as fractions, so each has its own
 * conversion. The quit and left Alt states are kept between polls.
 */
#include "platform/sdl/SdlInputSource.h"

#include <SDL.h>

#include "platform/TouchTracker.h"
#include "platform/sdl/SdlLibrary.h"
#include "platform/sdl/SdlWindow.h"

namespace platform {

// The window is captured by reference and must outlive this object. Sizes are asked for at each
// conversion, so a resize takes effect at once.
SdlInputSource::SdlInputSource(const SdlWindow& window) :
    geometry_([&window] {
        return ScreenGeometry{window.size(), window.drawableSize()};
    }) {}

// Returns false once a quit event has been seen, and on each later call, since quit_ is never
// reset.
bool SdlInputSource::Poll(TouchTracker& touches) {
    const SdlLibrary* sdl = SdlLibrary::Get();
    SDL_Event event;
    while (sdl && sdl->PollEvent(&event)) Handle(event, touches);
    return !quit_;
}

// With a 540x960 window and a 1080x1920 drawable, the point (100, 200) scales to (200, 400) and
// flips to (200, 1520). The window size is held to at least 1 to avoid dividing by zero.
glm::vec2 SdlInputSource::FromWindowPoint(int x, int y) const {
    const ScreenGeometry g = geometry_();
    const glm::vec2 window = glm::max(glm::vec2(g.windowSize), glm::vec2(1.0f));
    const glm::vec2 drawable = glm::vec2(g.drawableSize);
    const glm::vec2 scale = drawable / window;
    return {static_cast<float>(x) * scale.x, drawable.y - static_cast<float>(y) * scale.y};
}

// SDL gives touches as 0 to 1 from the top left, so (0.25, 0.25) on 1080x1920 becomes (270, 1440).
glm::vec2 SdlInputSource::FromNormalized(float x, float y) const {
    const glm::vec2 drawable = glm::vec2(geometry_().drawableSize);
    return {x * drawable.x, (1.0f - y) * drawable.y};
}

// Maps SDL's finger id to 1 through 10, or -1 when there is no slot. The used_ flags mark free
// slots because no id value is reserved for that. A known id keeps its slot even when create is
// true.
int SdlInputSource::FingerSlot(long long sdlFingerId, bool create) {
    for (int i = 0; i < kMaxFingers; ++i)
        if (used_[i] && slots_[i] == sdlFingerId) return i + 1;
    if (!create) return -1;
    for (int i = 0; i < kMaxFingers; ++i)
        if (!used_[i]) {
            used_[i] = true;
            slots_[i] = sdlFingerId;
            return i + 1;
        }
    return -1; // more fingers than we track: ignored
}

void SdlInputSource::Handle(const SDL_Event& event, TouchTracker& touches) {
    switch (event.type) {
    case SDL_QUIT: quit_ = true; break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Touches also arrive as synthetic mouse events: take them once, as fingers.
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
        if (event.type == SDL_MOUSEBUTTONDOWN)
            touches.Down(0, FromWindowPoint(event.button.x, event.button.y));
        else
            touches.Up(0, FromWindowPoint(event.button.x, event.button.y));
        break;
    case SDL_MOUSEMOTION:
        // Sent whether or not a button is held, so the tracker also gets moves of a finger 0 that
        // is not down.
        if (event.motion.which != SDL_TOUCH_MOUSEID) touches.Move(0, FromWindowPoint(event.motion.x, event.motion.y));
        break;
    case SDL_FINGERDOWN:
        if (int id = FingerSlot(static_cast<long long>(event.tfinger.fingerId), true); id > 0)
            touches.Down(id, FromNormalized(event.tfinger.x, event.tfinger.y));
        break;
    case SDL_FINGERMOTION:
        // Motion and lift never create a slot, so a finger that was ignored on its way down stays
        // ignored.
        if (int id = FingerSlot(static_cast<long long>(event.tfinger.fingerId), false); id > 0)
            touches.Move(id, FromNormalized(event.tfinger.x, event.tfinger.y));
        break;
    case SDL_FINGERUP:
        if (int id = FingerSlot(static_cast<long long>(event.tfinger.fingerId), false); id > 0) {
            touches.Up(id, FromNormalized(event.tfinger.x, event.tfinger.y));
            // Freed only after Up has used the number. If fingers 1 and 2 are down and 1 lifts,
            // the next new finger becomes 1.
            used_[id - 1] = false;
        }
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (event.key.keysym.scancode == SDL_SCANCODE_LALT) leftAlt_ = event.type == SDL_KEYDOWN;
        break;
    case SDL_WINDOWEVENT:
        // Releases that happen while another window has the focus may not arrive here, so touches
        // and the Alt state are dropped now.
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            touches.CancelAll();
            leftAlt_ = false;
        }
        break;
    default: break;
    }
}

bool SdlInputSource::LeftAltHeld() const { return leftAlt_; }

} // namespace platform
