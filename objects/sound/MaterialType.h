#pragma once

// Surface materials of sounds; the numbers are stored in solution records.
enum class MaterialType { other = 0, soil = 1, stone = 2, wood = 3, metal = 4, miner = 5 };

inline constexpr int kMaterialTypeCount = 6;

// The one of four per-material sound sets that plays on `material`; other
// materials (and miners) have none.
template <class T>
const T* ForMaterial(MaterialType material, const T& soil, const T& stone, const T& wood, const T& metal) {
    switch (material) {
    case MaterialType::soil: return &soil;
    case MaterialType::stone: return &stone;
    case MaterialType::wood: return &wood;
    case MaterialType::metal: return &metal;
    default: return nullptr;
    }
}
