/*
 * Builds a miner or monster out of coloured boxes placed under a yaw node. Build lays out the tree
 * and sends each visible block through Part, which creates a child object and gives it a new mesh
 * from BoxMesh. Hips, eyes and mouth are bare nodes that only position or group things. Nothing is
 * kept between calls: the returned Parts are the caller's handles for moving the pieces later.
 */
#include "miners/MinerFigure.h"

#include <array>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

// Makes 24 vertices and 36 indices, four corners and two triangles for each of six faces. The
// triangles are set before the normals are recalculated, since the normals come from them.
std::shared_ptr<engine::Mesh> MinerFigure::BoxMesh(glm::vec3 size, glm::vec4 color) {
    auto mesh = std::make_shared<engine::Mesh>("MinerPart");
    const glm::vec3 h = size * 0.5f;
    // Four corners per face, so each face keeps its own normal.
    static constexpr std::array<std::array<int, 3>, 6> kAxes = {
        {{0, 1, 2}, {0, 1, 2}, {1, 2, 0}, {1, 2, 0}, {2, 0, 1}, {2, 0, 1}}};
    std::vector<glm::vec3> v;
    std::vector<std::uint32_t> t;
    for (int f = 0; f < 6; ++f) {
        // The third entry of a row is the axis the face looks along, the first two span the face.
        // Even faces lie on the positive side: face 2 has {1, 2, 0}, so it is the +x face spanned
        // by y and z.
        const int n = kAxes[static_cast<std::size_t>(f)][2];
        const int a = kAxes[static_cast<std::size_t>(f)][0];
        const int b = kAxes[static_cast<std::size_t>(f)][1];
        const float side = (f % 2 == 0) ? 1.0f : -1.0f;
        // Taken before this face's corners are added, so it is the index of the first one: 0, 4, 8
        // and so on.
        const auto base = static_cast<std::uint32_t>(v.size());
        for (int k = 0; k < 4; ++k) {
            glm::vec3 p(0.0f);
            p[n] = side * h[n];
            p[a] = (k == 1 || k == 2) ? h[a] : -h[a];
            p[b] = (k >= 2) ? h[b] : -h[b];
            v.push_back(p);
        }
        // The corners run in the same order on both sides, so the negative side swaps two indices
        // per triangle to keep its front facing outward.
        if (side > 0.0f)
            t.insert(t.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        else
            t.insert(t.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
    }
    mesh->SetVertices(v);
    mesh->SetColors(std::vector<glm::vec4>(v.size(), color));
    mesh->SetTriangles(t);
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    return mesh;
}

engine::GameObject* MinerFigure::Part(engine::GameObject& parent, const char* name, glm::vec3 at, glm::vec3 size,
                                      glm::vec4 color) {
    engine::GameObject* o = parent.scene().CreateObject(name, &parent);
    o->transform().setLocalPosition(at);
    o->AddComponent<engine::MeshRenderer>()->mesh = BoxMesh(size, color);
    return o;
}

// Heights stack up from the yaw node's origin: legs 0 to 0.8, body 0.8 to 1.9, head 1.95 to 2.65.
// Changing one block's size means moving its neighbours too.
MinerFigure::Parts MinerFigure::Build(engine::GameObject& yawNode, bool monster) {
    const glm::vec4 suit = monster ? glm::vec4(0.35f, 0.55f, 0.25f, 1.0f) : glm::vec4(0.25f, 0.35f, 0.75f, 1.0f);
    const glm::vec4 skin = monster ? glm::vec4(0.45f, 0.7f, 0.3f, 1.0f) : glm::vec4(0.95f, 0.78f, 0.62f, 1.0f);
    const glm::vec4 boots{0.25f, 0.18f, 0.12f, 1.0f};
    const glm::vec4 eye{0.05f, 0.05f, 0.05f, 1.0f};
    Parts parts;
    // Each leg hangs from its hip, so a walk swings it from there.
    for (const auto& [name, x] : {std::pair{"LegLeft", -0.22f}, std::pair{"LegRight", 0.22f}}) {
        engine::GameObject* hip = yawNode.scene().CreateObject(name, &yawNode);
        hip->transform().setLocalPosition({x, 0.8f, 0.0f});
        // The block's centre sits half its length below the hip, so its top is at the pivot and
        // its sole at height 0.
        Part(*hip, "Leg", {0.0f, -0.4f, 0.0f}, {0.3f, 0.8f, 0.35f}, boots);
        (x < 0.0f ? parts.legLeft : parts.legRight) = hip;
    }
    parts.body = Part(yawNode, "Body", {0.0f, 1.35f, 0.0f}, {0.9f, 1.1f, 0.6f}, suit);
    parts.head = Part(yawNode, "Head", {0.0f, 2.3f, 0.0f}, {0.7f, 0.7f, 0.65f}, skin);
    // The face looks along +z: the way the miner walks once yawed. The eyes
    // share one object, which blinks them and goes out when the miner burns.
    parts.eyes = parts.head->scene().CreateObject("Eyes", parts.head);
    parts.eyes->transform().setLocalPosition({0.0f, 0.05f, 0.33f});
    parts.eyeLeft = Part(*parts.eyes, "EyeLeft", {-0.15f, 0.0f, 0.0f}, {0.1f, 0.12f, 0.02f}, eye);
    parts.eyeRight = Part(*parts.eyes, "EyeRight", {0.15f, 0.0f, 0.0f}, {0.1f, 0.12f, 0.02f}, eye);
    Part(*parts.head, "Nose", {0.0f, -0.1f, 0.38f}, {0.12f, 0.12f, 0.12f}, skin * 0.9f);
    parts.mouth = parts.head->scene().CreateObject("Mouth", parts.head);
    parts.mouth->transform().setLocalPosition({0.0f, -0.22f, 0.34f});
    // On a monster helmet and lamp stay null, so users of Parts must check them.
    if (!monster) {
        parts.helmet = Part(yawNode, "Helmet", {0.0f, 2.75f, 0.0f}, {0.85f, 0.3f, 0.8f}, {0.95f, 0.8f, 0.15f, 1.0f});
        parts.lamp = Part(*parts.helmet, "Lamp", {0.0f, 0.0f, 0.42f}, {0.22f, 0.2f, 0.06f}, {1.0f, 1.0f, 0.75f, 1.0f});
    } else {
        // The horns grow from the head, so they stay on it when it falls loose.
        Part(*parts.head, "Horns", {0.0f, 0.45f, 0.0f}, {0.9f, 0.15f, 0.2f}, {0.9f, 0.9f, 0.8f, 1.0f});
    }
    return parts;
}
