#pragma once
#include <string>
#include <vector>

namespace engine {

// A call by name at a moment of a clip (seconds from its start).
struct AnimationEvent {
    float time = 0.0f;
    std::string functionName;
};

// What an animation controller's state plays: its length, whether it loops
// and the events it sends to its object as it passes them.
struct AnimationClip {
    std::string name;
    float length = 1.0f;
    bool loop = false;
    std::vector<AnimationEvent> events;
};

} // namespace engine
