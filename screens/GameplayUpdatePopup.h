#pragma once
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

// The gameplay-update popup's template: the title with its shadow copy,
// the body and one button, told after the old furniture was made good.
// The popup's behaviour is UIManager's.
class GameplayUpdatePopup {
public:
    static engine::GameObject* Build(engine::GameObject& parent);
    // Title, body and button texts.
    static std::vector<std::string> LocalizationKeys();
};
