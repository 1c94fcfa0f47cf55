/*
 * Keeps layer names and a 32 by 32 collision matrix, one bit mask per layer. Both editing methods
 * write a pair into both rows, so the matrix stays symmetric and ShouldCollide needs to read only
 * one. Each accepted matrix edit raises the revision; name changes do not.
 */
#include "engine/physics/CollisionLayers.h"

#include "platform/Log.h"

namespace engine {

CollisionLayers::CollisionLayers() {
    rows_.fill(0xFFFFFFFFu);
    names_[0] = "Default";
}

bool CollisionLayers::Valid(int layer) { return layer >= 0 && layer < kCount; }

bool CollisionLayers::SetLayerName(int layer, std::string name) {
    if (!Valid(layer)) {
        platform::Log::Error("CollisionLayers: layer " + std::to_string(layer) + " is out of range 0..31");
        return false;
    }
    // An empty name skips the duplicate check, so any number of layers can be unnamed. Giving a
    // layer the name it already has succeeds.
    const int other = name.empty() ? -1 : NameToLayer(name);
    if (other >= 0 && other != layer) {
        platform::Log::Error("CollisionLayers: name '" + name + "' is already layer " + std::to_string(other));
        return false;
    }
    names_[layer] = std::move(name);
    return true;
}

int CollisionLayers::NameToLayer(std::string_view name) const {
    // Unnamed layers hold an empty string, so without this an empty name would match the first of
    // them.
    if (name.empty()) return -1;
    for (int i = 0; i < kCount; ++i)
        if (names_[i] == name) return i;
    return -1;
}

const std::string& CollisionLayers::LayerToName(int layer) const {
    // The result is a reference, so the out-of-range case needs a string that outlives the call.
    static const std::string kEmpty;
    return Valid(layer) ? names_[layer] : kEmpty;
}

LayerMask CollisionLayers::GetMask(std::initializer_list<std::string_view> names) const {
    LayerMask mask;
    for (std::string_view name : names) {
        const int layer = NameToLayer(name);
        if (layer < 0)
            platform::Log::Warning("CollisionLayers::GetMask: no layer named '" + std::string(name) + "'");
        else
            mask = mask | LayerMask::FromLayer(layer);
    }
    return mask;
}

void CollisionLayers::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (!Valid(a) || !Valid(b)) {
        platform::Log::Error("CollisionLayers::IgnoreLayerCollision: layers " + std::to_string(a) + ", " +
                             std::to_string(b) + " out of range 0..31");
        return;
    }
    if (ignore) {
        // For layers 3 and 5 this clears bit 5 of row 3 and bit 3 of row 5. With a equal to b both
        // lines change the same bit, which controls collisions within the layer.
        rows_[a] &= ~(1u << b);
        rows_[b] &= ~(1u << a);
    } else {
        rows_[a] |= 1u << b;
        rows_[b] |= 1u << a;
    }
    ++revision_;
}

void CollisionLayers::SetLayerCollisionMask(int layer, LayerMask mask) {
    if (!Valid(layer)) {
        platform::Log::Error("CollisionLayers::SetLayerCollisionMask: layer " + std::to_string(layer) +
                             " out of range 0..31");
        return;
    }
    // Visits all layers, so bits absent from the mask are switched off too. With mask {1} for
    // layer 2, rows 1 and 2 keep each other's bit and the remaining rows lose bit 2.
    for (int other = 0; other < kCount; ++other) {
        const bool on = mask.Contains(other);
        if (on) {
            rows_[layer] |= 1u << other;
            rows_[other] |= 1u << layer;
        } else {
            rows_[layer] &= ~(1u << other);
            rows_[other] &= ~(1u << layer);
        }
    }
    // Raised once for the whole row, even if no bit changed.
    ++revision_;
}

LayerMask CollisionLayers::GetLayerCollisionMask(int layer) const {
    return Valid(layer) ? LayerMask(rows_[layer]) : LayerMask();
}

} // namespace engine
