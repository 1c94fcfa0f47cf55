#pragma once
#include <vector>

#include "level/templates/ObjectTemplate.h"

// Every object template of the game, one record per kind.
class ObjectTemplateTable {
public:
    static const std::vector<ObjectTemplate>& All();
};
