#include "core/solution/HandFigure.h"

#include "core/solution/FlatShapeMesh.h"
#include "engine/render/Mesh.h"

namespace {

constexpr glm::vec4 kOutline{0.28f, 0.16f, 0.09f, 1.0f};
constexpr glm::vec4 kSkin{1.0f, 0.84f, 0.68f, 1.0f};
constexpr glm::vec4 kKnuckle{0.96f, 0.76f, 0.6f, 1.0f};
constexpr glm::vec4 kCuff{0.25f, 0.5f, 0.85f, 1.0f};
constexpr float kLine = 0.14f;
// Leaning a little, as a hand held by someone below and to the right.
constexpr float kLean = 18.0f;

struct Part {
    enum Kind { Capsule, Box, Disc } kind;
    glm::vec2 a, b;
    float radius;
    glm::vec4 color;
};

// The index finger points up to the origin; the palm, the folded fingers,
// the thumb and a cuff lie below it.
constexpr Part kParts[] = {
    {Part::Box, {-0.3f, -5.2f}, {1.8f, -4.2f}, 0.2f, kCuff},
    {Part::Box, {-0.55f, -4.4f}, {1.95f, -2.0f}, 0.55f, kSkin},
    {Part::Capsule, {-0.45f, -2.9f}, {-1.15f, -2.15f}, 0.36f, kSkin},
    {Part::Disc, {0.95f, -2.15f}, {}, 0.4f, kKnuckle},
    {Part::Disc, {1.55f, -2.3f}, {}, 0.38f, kKnuckle},
    {Part::Capsule, {0.0f, -2.6f}, {0.0f, -0.45f}, 0.45f, kSkin},
};

void Add(FlatShapeMesh& shapes, const Part& p, float grow, glm::vec4 color) {
    switch (p.kind) {
    case Part::Capsule: shapes.AddCapsule(p.a, p.b, p.radius + grow, color); break;
    case Part::Box: shapes.AddRoundedRect(p.a - glm::vec2(grow), p.b + glm::vec2(grow), p.radius + grow, color); break;
    case Part::Disc: shapes.AddDisc(p.a, p.radius + grow, color); break;
    }
}

std::shared_ptr<engine::Mesh> Make() {
    FlatShapeMesh shapes;
    // Outlines first, all behind the fills.
    for (const Part& p : kParts) Add(shapes, p, kLine, kOutline);
    for (const Part& p : kParts) Add(shapes, p, 0.0f, p.color);
    shapes.Rotate(kLean);
    return shapes.Build("TutorialHand");
}

} // namespace

std::shared_ptr<engine::Mesh> HandFigure::Mesh() {
    static const std::shared_ptr<engine::Mesh> mesh = Make();
    return mesh;
}
