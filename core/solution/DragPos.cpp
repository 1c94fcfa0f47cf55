/*
 * Converts a path point between world units and integer hundredths, both ways through Hundredths.
 */
#include "core/solution/DragPos.h"

#include "core/solution/Hundredths.h"

DragPos::DragPos(glm::vec2 pos) : x(Hundredths::FromFloat(pos.x)), y(Hundredths::FromFloat(pos.y)) {}

glm::vec2 DragPos::ToVector2() const { return {Hundredths::ToFloat(x), Hundredths::ToFloat(y)}; }
