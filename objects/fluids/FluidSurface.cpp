/*
 * Rebuilds a strip mesh every frame, with its top edge following a wave function. WaveAt gives the
 * height, and Rebuild samples it at evenly spaced columns and joins neighbours into a body band
 * and a crest band. Awake has to run before Rebuild, since it creates the mesh that Rebuild fills
 * and the renderer shows.
 */
#include "objects/fluids/FluidSurface.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace {

constexpr float kTau = 6.2831853f;
constexpr float kColumn = 0.5f;

} // namespace

void FluidSurface::Awake() {
    renderer_ = gameObject().GetComponent<engine::MeshRenderer>();
    if (!renderer_) renderer_ = gameObject().AddComponent<engine::MeshRenderer>();
    mesh_ = std::make_shared<engine::Mesh>("FluidSurface");
    renderer_->mesh = mesh_;
}

float FluidSurface::WaveAt(float x, double time) const {
    const float t = static_cast<float>(time);
    // The lower limit avoids dividing by zero. The weights add up to 1, so the height stays within
    // amplitude of surface; the second train runs the opposite way at 0.6 of the speed.
    const float k = kTau / std::max(wavelength, 0.1f);
    // Two trains a little apart in length and speed, so the waves never look like a single sine.
    return surface + amplitude * (0.65f * std::sin(k * (x - waveSpeed * t)) +
                                  0.35f * std::sin(1.7f * k * (x + 0.6f * waveSpeed * t) + 1.3f));
}

void FluidSurface::Rebuild(double time) {
    // Width 9.2 gives 19 columns of about 0.48; the minimum of one keeps the division below valid.
    const int columns = std::max(1, static_cast<int>(std::ceil(width / kColumn)));
    std::vector<glm::vec3> vertices;
    std::vector<glm::vec2> uv;
    std::vector<glm::vec4> colors;
    std::vector<std::uint32_t> triangles;
    vertices.reserve(static_cast<std::size_t>(columns + 1) * 4);
    const float left = -width * 0.5f;
    for (int i = 0; i <= columns; ++i) {
        const float x = left + width * static_cast<float>(i) / static_cast<float>(columns);
        // Held at the floor, a deep trough flattens the bands instead of turning them over.
        const float top = std::max(WaveAt(x, time), bottom);
        // This height is stored twice, once per colour, so the crest has a sharp edge instead of a
        // blend.
        const float under = std::max(top - crest, bottom);
        // Body column from the floor to the foot of the crest, then the crest band.
        for (const auto& [y, c] : {std::pair{bottom, bodyColor}, std::pair{under, bodyColor},
                                   std::pair{under, crestColor}, std::pair{top, crestColor}}) {
            vertices.emplace_back(x, y, 0.0f);
            uv.emplace_back(x / tile, y / tile);
            colors.push_back(c);
        }
        if (i == 0) continue;
        // The last eight vertices are the previous and current columns. For the first pair b is 0:
        // band 0 makes triangles 0-4-5 and 0-5-1, and band 2 does the same from vertex 2.
        const auto b = static_cast<std::uint32_t>(vertices.size() - 8);
        for (std::uint32_t band : {0u, 2u})
            triangles.insert(triangles.end(),
                             {b + band, b + 4 + band, b + 5 + band, b + band, b + 5 + band, b + 1 + band});
    }
    mesh_->SetVertices(std::move(vertices));
    mesh_->SetUV(std::move(uv));
    mesh_->SetColors(std::move(colors));
    mesh_->SetTriangles(std::move(triangles));
    mesh_->RecalculateBounds();
}

void FluidSurface::Update() { Rebuild(engine::Time::time()); }
