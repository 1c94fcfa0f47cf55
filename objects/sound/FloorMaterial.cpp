/*
 * Maps a tag to a sound material; "rock" and "stone" share one, and an unknown tag keeps the
 * default, other.
 */
#include "objects/sound/FloorMaterial.h"

FloorMaterial::FloorMaterial(std::string_view tag) {
    if (tag == "soil")
        materialType = MaterialType::soil;
    else if (tag == "rock" || tag == "stone")
        materialType = MaterialType::stone;
    else if (tag == "wood")
        materialType = MaterialType::wood;
    else if (tag == "metal")
        materialType = MaterialType::metal;
    else if (tag == "miner")
        materialType = MaterialType::miner;
}
