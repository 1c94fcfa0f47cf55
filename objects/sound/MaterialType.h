#pragma once

// Surface materials of sounds; the numbers are stored in solution records.
enum class MaterialType { other = 0, soil = 1, stone = 2, wood = 3, metal = 4, miner = 5 };

inline constexpr int kMaterialTypeCount = 6;
