#pragma once
#include <vector>

namespace engine {
class GameObject;
class LineRenderer;
class Rigidbody2D;
} // namespace engine

// The fuse on top of a bomb: a wick through its rope points, drawn from
// the bomb up to the burning end, and the spark that sits there. Purely
// visual; its scatter never draws from the level's random stream.
class BombFuse {
public:
    // The template's parts: "Fuse" holds the rope points in order from the
    // bomb to the tip, "Spark" is the burning end.
    static constexpr const char* fuseName = "Fuse";
    static constexpr const char* sparkName = "Spark";

    engine::LineRenderer* fuseRend = nullptr;
    engine::GameObject* spark = nullptr;
    std::vector<engine::GameObject*> points;

    // Takes the parts under the bomb; the wick's line is made here when the
    // template has none. A bomb without parts draws nothing.
    void Take(engine::GameObject& bomb);
    // What is left of the fuse: 1 is a new fuse, 0 burnt down.
    void Draw(float remaining);
    void ShowSpark(bool shown);
    void ShowLine(bool shown);
    // Makes the wick a rope: the first point pinned to the bomb's body, each
    // further one held at its distance from the one before. The points carry
    // no colliders, so the rope touches nothing.
    void Tie(engine::Rigidbody2D& bombBody);
    // The rope stops with the bomb that leaves play.
    void Untie();

private:
    engine::GameObject* bomb_ = nullptr;
    float sparkSize_ = 1.0f;
};
