#pragma once

namespace engine {
class GameObject;
}

// A probe that looks for something and remembers what it found.
class ICollisionChecker {
public:
    virtual ~ICollisionChecker() = default;
    virtual void Check() = 0;
    virtual bool IsCollided() const = 0;
    virtual float DistanceFromCollision() const = 0;
    virtual engine::GameObject* collidedObject() const = 0;
};
