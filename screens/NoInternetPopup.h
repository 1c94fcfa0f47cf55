#pragma once
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

// The no-internet popup's template: a title with its shadow copy, the body,
// a close button (unused), "Retry", and "Home" on a row of its own. The
// popup's behaviour is UIManager's.
class NoInternetPopup {
public:
    static engine::GameObject* Build(engine::GameObject& parent);
    // Title, body, retry and home texts.
    static std::vector<std::string> LocalizationKeys();
};
