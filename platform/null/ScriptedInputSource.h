#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "platform/InputSource.h"

namespace platform {

enum class ScriptedAction { Down, Move, Up };

// One finger event, applied before the given frame (0 is the first).
struct ScriptedTouch {
    int frame = 0;
    int fingerId = 0;
    ScriptedAction action = ScriptedAction::Down;
    glm::vec2 position{0.0f};
};

// Replays finger events by frame number, for headless runs and tests.
class ScriptedInputSource : public InputSource {
public:
    explicit ScriptedInputSource(std::vector<ScriptedTouch> script = {});
    bool Poll(TouchTracker& touches) override;
    int frame() const { return frame_; }
    bool finished() const { return next_ >= script_.size(); }

private:
    std::vector<ScriptedTouch> script_;
    std::size_t next_ = 0;
    int frame_ = 0;
};

} // namespace platform
