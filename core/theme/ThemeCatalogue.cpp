/*
 * Builds the shipped theme pack from a constant table, one theme per row and in row order. Each
 * call copies the table into fresh Theme objects, so a caller may change its pack without touching
 * the next one. A row's position is what a theme index selects, so inserting or moving a row
 * changes the look behind existing indices.
 */
#include "core/theme/ThemeCatalogue.h"

namespace {

// Rows fill these members by position, so the order here must match the rows. The five colours
// share a type, and swapping two of them still compiles.
struct Look {
    const char* title;
    glm::vec4 sand, rock, bevel, wall, light;
    const char* sandPath;
    const char* rockPath;
    const char* wallPath;
};

// Sand patterns: SandA warm dunes (drawn in colour), SandB layers, SandC
// pebbles (pale, for tinting). Rock: Rock blotched, RockB layers, RockC facets.
constexpr Look kLooks[] = {
    {"Sandy Start",
     {1.0f, 1.0f, 1.0f, 1},
     {1.0f, 0.97f, 0.92f, 1},
     {0.80f, 0.74f, 0.68f, 1},
     {0.46f, 0.38f, 0.32f, 1},
     {1.0f, 0.98f, 0.88f, 1},
     "SandA",
     "Rock",
     "Rock"},
    {"Rocky Road",
     {1.0f, 0.70f, 0.46f, 1},
     {0.92f, 0.62f, 0.50f, 1},
     {0.62f, 0.40f, 0.32f, 1},
     {0.50f, 0.28f, 0.20f, 1},
     {1.0f, 0.88f, 0.75f, 1},
     "SandB",
     "RockB",
     "RockB"},
    {"Deep Tunnels",
     {0.70f, 0.80f, 0.95f, 1},
     {0.62f, 0.70f, 0.90f, 1},
     {0.42f, 0.48f, 0.64f, 1},
     {0.20f, 0.27f, 0.42f, 1},
     {0.85f, 0.92f, 1.0f, 1},
     "SandC",
     "RockC",
     "RockC"},
    {"Lava Caves",
     {0.80f, 0.58f, 0.50f, 1},
     {0.55f, 0.44f, 0.42f, 1},
     {0.75f, 0.30f, 0.15f, 1},
     {0.55f, 0.16f, 0.08f, 1},
     {1.0f, 0.75f, 0.55f, 1},
     "SandC",
     "RockB",
     "Rock"},
    {"Flooded Mine",
     {0.74f, 0.90f, 0.76f, 1},
     {0.56f, 0.74f, 0.66f, 1},
     {0.36f, 0.50f, 0.46f, 1},
     {0.14f, 0.32f, 0.32f, 1},
     {0.85f, 1.0f, 0.95f, 1},
     "SandB",
     "Rock",
     "RockB"},
    {"Crystal Halls",
     {0.92f, 0.82f, 1.0f, 1},
     {0.78f, 0.62f, 0.95f, 1},
     {0.52f, 0.40f, 0.66f, 1},
     {0.32f, 0.20f, 0.44f, 1},
     {0.95f, 0.88f, 1.0f, 1},
     "SandB",
     "RockC",
     "RockC"},
    {"Insane Depths",
     {0.88f, 0.68f, 0.58f, 1},
     {0.46f, 0.40f, 0.44f, 1},
     {0.34f, 0.26f, 0.30f, 1},
     {0.40f, 0.08f, 0.10f, 1},
     {1.0f, 0.80f, 0.78f, 1},
     "SandC",
     "RockC",
     "RockB"},
};

} // namespace

ThemePack ThemeCatalogue::Shipped() {
    ThemePack pack;
    pack.title = "Sandpath";
    int index = 0;
    for (const Look& look : kLooks) {
        // skyColor, illPath and spriteEnum have no column in the table and keep Theme's defaults.
        Theme theme;
        theme.title = look.title;
        // Equals the theme's position in themeList: Sandy Start gets 0, Insane Depths gets 6.
        theme.index = index++;
        theme.sandColor = look.sand;
        theme.rockColor = look.rock;
        theme.rockBevelColor = look.bevel;
        theme.bgColor = look.wall;
        theme.lightColor = look.light;
        theme.sandPath = look.sandPath;
        theme.rockPath = look.rockPath;
        theme.bgPath = look.wallPath;
        pack.themeList.push_back(theme);
    }
    // stageMineartList stays empty, so GetThemeArtSprite on this pack returns an empty string.
    return pack;
}
