/*
 * Feeds a prepared list of finger events to the touch tracker, one frame per Poll. The list is
 * sorted once, and an index then moves through it without going back.
 */
#include "platform/null/ScriptedInputSource.h"

#include <algorithm>

#include "platform/TouchTracker.h"

namespace platform {

ScriptedInputSource::ScriptedInputSource(std::vector<ScriptedTouch> script) : script_(std::move(script)) {
    // Stable, so events of the same frame keep the order given, such as a Down before its Up.
    std::stable_sort(script_.begin(), script_.end(),
                     [](const ScriptedTouch& a, const ScriptedTouch& b) { return a.frame < b.frame; });
}

bool ScriptedInputSource::Poll(TouchTracker& touches) {
    // Using <= also delivers events with a negative frame, at the first poll.
    for (; next_ < script_.size() && script_[next_].frame <= frame_; ++next_) {
        const ScriptedTouch& t = script_[next_];
        switch (t.action) {
        case ScriptedAction::Down: touches.Down(t.fingerId, t.position); break;
        case ScriptedAction::Move: touches.Move(t.fingerId, t.position); break;
        case ScriptedAction::Up: touches.Up(t.fingerId, t.position); break;
        }
    }
    ++frame_;
    return true;
}

} // namespace platform
