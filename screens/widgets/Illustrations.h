#pragma once
#include <optional>
#include <string>

#include "engine/ui/Sprite.h"

// The popups' pictures, drawn by code and found by resource path
// ("Illustrations/LevelMaker"). Each is made once, at its first use.
class Illustrations {
public:
    static std::optional<engine::ui::Sprite> Load(const std::string& path);
    // Whether a name may become part of a resource path: letters, digits,
    // "_" and "-" only, so a name from the server cannot reach elsewhere.
    static bool IsSafeName(const std::string& name);
};
