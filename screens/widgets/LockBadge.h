#pragma once
#include <functional>
#include <string>

namespace engine {
class GameObject;
}

// A round lock beside a control that is not open yet (left of it, clear of
// its caption); a tap on it says when it opens. Starts hidden.
class LockBadge {
public:
    static engine::GameObject& Make(engine::GameObject& control, const std::string& name, float size,
                                    std::function<void()> onTap);
};
