/*
 * A constexpr bit set with one bit per layer, in which out-of-range layers are never members and
 * never cause an invalid shift.
 */
#pragma once
#include <cstdint>

namespace engine {

// A set of physics layers (0..31) as a 32-bit mask.
struct LayerMask {
    std::uint32_t value = 0;

    constexpr LayerMask() = default;
    // Not explicit, so a plain integer can be passed where a mask is expected.
    constexpr LayerMask(std::uint32_t bits) : value(bits) {}

    static constexpr int kLayerCount = 32;
    static constexpr LayerMask All() { return LayerMask(0xFFFFFFFFu); }
    static constexpr LayerMask None() { return LayerMask(0u); }
    // Out-of-range layers give the empty mask.
    static constexpr LayerMask FromLayer(int layer) {
        // The unsigned 1 keeps the shift well defined up to layer 31. Layer 3 gives 8.
        return (layer >= 0 && layer < kLayerCount) ? LayerMask(1u << layer) : LayerMask();
    }

    constexpr bool Contains(int layer) const {
        // The range test must come first, as shifting by a negative amount or by 32 is undefined.
        return layer >= 0 && layer < kLayerCount && ((value >> layer) & 1u) != 0;
    }
    constexpr LayerMask operator|(LayerMask o) const { return LayerMask(value | o.value); }
    constexpr LayerMask operator&(LayerMask o) const { return LayerMask(value & o.value); }
    constexpr LayerMask operator~() const { return LayerMask(~value); }
    constexpr bool operator==(const LayerMask&) const = default;
};

} // namespace engine
