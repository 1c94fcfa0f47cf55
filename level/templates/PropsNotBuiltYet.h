#pragma once
#include "core/ObstacleType.h"

// The prop kinds whose behaviour the game does not have yet. A level that
// holds one is still played, but the prop is left out (logged once per kind
// and level) rather than built as a plain body of its template's size. Each
// kind leaves this list when its behaviour is built.
class PropsNotBuiltYet {
public:
    static bool Contains(ObstacleType type);
};
