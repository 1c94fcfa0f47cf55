#pragma once
#include <vector>

#include "platform/TouchPoint.h"

namespace platform {

// Turns raw finger events, as they arrive, into per-frame touches with
// phases. A finger begins where it went down; a finger that goes down and up
// within one frame still reports Began in that frame and Ended later, so no
// tap is lost, and a move before a lift is reported before the lift.
class TouchTracker {
public:
    void Down(int fingerId, glm::vec2 position);
    void Move(int fingerId, glm::vec2 position); // ignored for fingers not down
    void Up(int fingerId, glm::vec2 position);
    void Cancel(int fingerId);
    void CancelAll();
    bool IsDown(int fingerId) const;

    // This frame's touches, in the order the fingers went down.
    std::vector<TouchPoint> Frame();

private:
    struct Finger {
        int id = 0;
        glm::vec2 down{0.0f};
        glm::vec2 position{0.0f};
        glm::vec2 reported{0.0f};
        bool began = true;
        bool released = false;
        bool canceled = false;
        bool reportedLast = false; // its Ended or Canceled went out
    };
    Finger* FindActive(int fingerId);
    const Finger* FindActive(int fingerId) const;

    std::vector<Finger> fingers_;
};

} // namespace platform
