#include "platform/TouchTracker.h"

namespace platform {

TouchTracker::Finger* TouchTracker::FindActive(int fingerId) {
    for (Finger& f : fingers_)
        if (f.id == fingerId && !f.released && !f.canceled) return &f;
    return nullptr;
}

const TouchTracker::Finger* TouchTracker::FindActive(int fingerId) const {
    return const_cast<TouchTracker*>(this)->FindActive(fingerId);
}

bool TouchTracker::IsDown(int fingerId) const { return FindActive(fingerId) != nullptr; }

void TouchTracker::Down(int fingerId, glm::vec2 position) {
    // A second down without an up (a lost event) is treated as a move.
    if (Finger* f = FindActive(fingerId)) {
        f->position = position;
        return;
    }
    fingers_.push_back(Finger{fingerId, position, position, position});
}

void TouchTracker::Move(int fingerId, glm::vec2 position) {
    if (Finger* f = FindActive(fingerId)) f->position = position;
}

void TouchTracker::Up(int fingerId, glm::vec2 position) {
    if (Finger* f = FindActive(fingerId)) {
        f->position = position;
        f->released = true;
    }
}

void TouchTracker::Cancel(int fingerId) {
    if (Finger* f = FindActive(fingerId)) f->canceled = true;
}

void TouchTracker::CancelAll() {
    for (Finger& f : fingers_)
        if (!f.released) f.canceled = true;
}

std::vector<TouchPoint> TouchTracker::Frame() {
    std::vector<TouchPoint> out;
    out.reserve(fingers_.size());
    for (Finger& f : fingers_) {
        TouchPoint t{f.id, f.position, f.position - f.reported, TouchPhase::Stationary};
        if (f.began) {
            // Where the finger went down, even when it moved on in the same
            // frame: that stretch comes as a move in the next frame.
            t.phase = TouchPhase::Began;
            t.position = f.down;
            t.deltaPosition = glm::vec2(0.0f);
            f.began = false;
            f.reported = f.down;
            out.push_back(t);
            continue;
        }
        if (f.canceled) {
            t.phase = TouchPhase::Canceled;
        } else if (f.position != f.reported) {
            // A lift after a move reports the move first, so it still cuts.
            t.phase = TouchPhase::Moved;
        } else if (f.released) {
            t.phase = TouchPhase::Ended;
        }
        f.reported = f.position;
        f.reportedLast = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        out.push_back(t);
    }
    std::erase_if(fingers_, [](const Finger& f) { return f.reportedLast; });
    return out;
}

} // namespace platform
