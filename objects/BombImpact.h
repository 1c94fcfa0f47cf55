#pragma once
#include <string_view>

#include <glm/vec2.hpp>

// Whether a hit sets a bomb off. Hard things need less speed than the
// terrain; a glancing hit needs up to four times the speed of a head-on one.
class BombImpact {
public:
    // The head-on speed that sets the bomb off, by the other object's name.
    static float Threshold(std::string_view otherName);
    // `normal` is the first contact's normal.
    static bool Explodes(glm::vec2 relativeVelocity, glm::vec2 normal, std::string_view otherName);
};
