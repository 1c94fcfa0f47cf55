#pragma once
#include "level/templates/ObjectTemplate.h"

namespace engine {
class GameObject;
}

// Makes the components and children of a fresh object from its template.
class TemplateFactory {
public:
    static void Build(const ObjectTemplate& tmpl, engine::GameObject& object);
};
