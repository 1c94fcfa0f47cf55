#pragma once
#include <vector>

#include "core/build/ObjectTemplate.h"

// Every object template of the game, one record per kind.
class ObjectTemplateTable {
public:
    static const std::vector<ObjectTemplate>& All();
};
