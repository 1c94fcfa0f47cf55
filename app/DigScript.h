#pragma once
#include <cstddef>
#include <vector>

#include "level/runtime/StrokeTouches.h"

namespace engine {
class Engine;
}

// Plays finger strokes given in world units as touches of the game's window
// run, one touch a frame, once the level is built and shown (taps on the
// screens in front of it, such as a tutorial dialog, go through as well);
// from the main menu it first taps "Play".
class DigScript {
public:
    // Frames the shown level settles before the first touch.
    static constexpr int settleFrames = 3;

    explicit DigScript(const std::vector<DigStroke>& strokes) : strokes_(strokes) {}

    // Replaces this frame's touches with the script's next one, when due.
    void Feed(engine::Engine& engine);
    bool done() const { return next_ >= strokes_.samples().size(); }

private:
    bool TapPlay(engine::Engine& engine);

    StrokeTouches strokes_;
    bool playDown_ = false;
    bool liftAfterPlay_ = false;
    std::size_t next_ = 0;
    int readyFrames_ = 0;
};
