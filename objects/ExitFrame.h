#pragma once
#include <array>

#include <glm/vec2.hpp>

// The background frame around the exit's 8 x 8 opening, in the playfield
// from (0, 0) to (40, 90). The opening is kept inside the playfield, so an
// exit near a side gives empty walls, never negative ones.
class ExitFrame {
public:
    static constexpr glm::vec2 kField{40.0f, 90.0f};
    static constexpr float kHalfOpening = 4.0f;
    static constexpr float kOpeningHeight = 8.0f;

    struct Piece {
        glm::vec2 min{0.0f};
        glm::vec2 max{0.0f};
        glm::vec2 size() const { return max - min; }
        glm::vec2 centre() const { return (min + max) * 0.5f; }
        // The background pattern runs on across the pieces.
        glm::vec2 textureScale() const { return size() * 0.05f; }
        glm::vec2 textureOffset() const { return min * 0.05f; }
    };
    enum Wall { left = 0, right, top, bottom, opening };

    static std::array<Piece, 5> For(glm::vec2 exitPosition);
};
