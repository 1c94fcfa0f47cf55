/*
 * Splits the playfield into four walls and the opening by clamping the opening's edges to the
 * field.
 */
#include "objects/ExitFrame.h"

#include <algorithm>

std::array<ExitFrame::Piece, 5> ExitFrame::For(glm::vec2 p) {
    // An exit at x = 2 gives x0 = 0 and x1 = 6, so the left wall has no width and the opening is 6
    // wide.
    const float x0 = std::clamp(p.x - kHalfOpening, 0.0f, kField.x);
    const float x1 = std::clamp(p.x + kHalfOpening, 0.0f, kField.x);
    const float y0 = std::clamp(p.y, 0.0f, kField.y);
    const float y1 = std::clamp(p.y + kOpeningHeight, 0.0f, kField.y);
    std::array<Piece, 5> pieces;
    pieces[left] = {{0.0f, 0.0f}, {x0, kField.y}};
    pieces[right] = {{x1, 0.0f}, {kField.x, kField.y}};
    pieces[top] = {{x0, y1}, {x1, kField.y}};
    pieces[bottom] = {{x0, 0.0f}, {x1, y0}};
    pieces[opening] = {{x0, y0}, {x1, y1}};
    return pieces;
}
