/*
 * Resolves obstacle sizes: a stored non-zero value wins, otherwise the kind decides.
 */
#include "core/Obstacle.h"

namespace {

constexpr float kPoolDefaultHeight = 2.0f;

bool IsPool(ObstacleType type) { return type == ObstacleType::LavaBox || type == ObstacleType::WaterBox; }

} // namespace

float Obstacle::ballRadius() const {
    if (_ballRadius != 0.0f) return _ballRadius;
    switch (type) {
    case ObstacleType::StoneBall:
    case ObstacleType::LavaBall: return 2.1f;
    case ObstacleType::Bomb: return 2.0f;
    case ObstacleType::GoldCoin:
    case ObstacleType::GoldNugget: return 1.0f;
    default: return 0.0f;
    }
}

float Obstacle::height() const {
    if (_height != 0.0f) return _height;
    if (type == ObstacleType::CutHole || type == ObstacleType::WaterHole) return 0.0f;
    if (IsPool(type)) return kPoolDefaultHeight;
    return length;
}

// Once stored, the pool height stays at 2.0 even if `type` changes later. The cast selects the
// const overload; without it this method would call itself forever.
float Obstacle::height() {
    if (_height == 0.0f && IsPool(type)) _height = kPoolDefaultHeight;
    return static_cast<const Obstacle&>(*this).height();
}
