#pragma once
#include <box2d/b2_math.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <vector>

namespace engine::physmath {

// The game speaks degrees; Box2D speaks radians.
constexpr float kDegToRad = 0.017453292519943295f;
constexpr float kRadToDeg = 57.29577951308232f;
constexpr float kInfinity = std::numeric_limits<float>::infinity();

inline b2Vec2 ToB2(glm::vec2 v) { return {v.x, v.y}; }
inline glm::vec2 ToGlm(b2Vec2 v) { return {v.x, v.y}; }
inline bool IsFinite(glm::vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Angle (radians) of the rotation about the depth axis: where the x axis turns to.
float ZAngle(const glm::quat& rotation);
glm::quat FromZAngle(float radians);
// True when the rotation turns about the depth axis only.
bool IsPlanar(const glm::quat& rotation);

// Twice the signed area; positive for counter-clockwise loops.
float SignedArea2(const std::vector<b2Vec2>& loop);
// Even-odd rule over every loop: inside an outline and outside its holes.
bool PointInLoops(const std::vector<std::vector<b2Vec2>>& loops, b2Vec2 p);
bool PointInLoop(const std::vector<b2Vec2>& loop, b2Vec2 p);

} // namespace engine::physmath
