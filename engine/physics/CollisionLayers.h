#pragma once
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/physics/LayerMask.h"

namespace engine {

// Layer names and the layer collision matrix of one physics world. The game
// fills both at start; by default layer 0 is "Default" and every layer
// touches every layer. A layer whose row is empty touches nothing.
class CollisionLayers {
public:
    static constexpr int kCount = LayerMask::kLayerCount;

    CollisionLayers();

    // Returns false (logged) for an out-of-range layer or a name already used by another layer.
    bool SetLayerName(int layer, std::string name);
    int NameToLayer(std::string_view name) const;    // -1 when no layer has that name
    const std::string& LayerToName(int layer) const; // empty when unnamed or out of range
    // Unknown names are logged and left out.
    LayerMask GetMask(std::initializer_list<std::string_view> names) const;

    // Symmetric: changes the pair in both rows.
    void IgnoreLayerCollision(int a, int b, bool ignore = true);
    bool GetIgnoreLayerCollision(int a, int b) const { return !ShouldCollide(a, b); }
    // Sets the whole row of `layer` (and the matching column).
    void SetLayerCollisionMask(int layer, LayerMask mask);
    LayerMask GetLayerCollisionMask(int layer) const;

    bool ShouldCollide(int a, int b) const {
        return a >= 0 && a < kCount && b >= 0 && b < kCount && ((rows_[a] >> b) & 1u) != 0;
    }
    // Bumped by every matrix change; the world refilters its contacts when it moves.
    std::uint64_t revision() const { return revision_; }

private:
    static bool Valid(int layer);
    std::array<std::string, kCount> names_;
    std::array<std::uint32_t, kCount> rows_;
    std::uint64_t revision_ = 0;
};

} // namespace engine
