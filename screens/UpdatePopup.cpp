/*
 * Asks the player to update when the app's version is below the remote minimum. The base class's
 * Awake builds the widgets and leaves the popup hidden; Start then runs the version check, so the
 * scene has to set the remote values and the app version before that. Only a comparison of two
 * readable versions can open the popup, and the mandatory flag read on the way decides whether it
 * can be closed.
 */
#include "screens/UpdatePopup.h"

#include <algorithm>

#include "core/GameGlobals.h"
#include "core/Logger.h"
#include "core/NumberText.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "monetisation/GJAnalyticsManager.h"
#include "platform/WebBrowser.h"
#include "screens/widgets/Illustrations.h"
#include "screens/widgets/PopupFrame.h"
#include "screens/widgets/UIPalette.h"
#include "store/meta/IRemoteValues.h"

void UpdatePopup::Awake() {
    // The first popup to wake keeps the shared pointer; a second one leaves it alone, and
    // OnDestroy clears it only for its owner.
    if (!instance) instance = this;
    ViewScript::Awake();
}

void UpdatePopup::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void UpdatePopup::BuildWidgets(engine::GameObject& into) {
    const PopupFrame frame = PopupFrame::Build(into, "UpdatePopup");
    frame.title->text = "Update available";
    frame.body->text = "A new version of the game is ready. Update now to keep digging!";
    frame.illustration->gameObject().SetActive(true);
    if (const auto picture = Illustrations::Load("Illustrations/Update")) frame.illustration->sprite = *picture;
    frame.AddButton("UpdateButton", "Update", UIPalette::green, [this] { OpenStore(); });
    buttonClose = &frame.AddCloseButton([this] { CloseUpdatePopup(); }).gameObject();
}

// Cuts the text at each dot; the piece after the last dot ends the loop. "1.2.10" gives {1, 2,
// 10}, while "7" is refused for having a single part.
std::optional<std::vector<int>> UpdatePopup::ParseVersion(const std::string& text) {
    std::vector<int> parts;
    std::size_t from = 0;
    while (true) {
        const std::size_t dot = text.find('.', from);
        const std::string piece = text.substr(from, dot == std::string::npos ? std::string::npos : dot - from);
        const auto number = NumberText::ParseInt(piece);
        if (!number || *number < 0) return std::nullopt;
        parts.push_back(*number);
        if (dot == std::string::npos) break;
        from = dot + 1;
    }
    if (parts.size() < 2 || parts.size() > 4) return std::nullopt;
    return parts;
}

// The first differing part decides: {1, 2, 10} against {1, 9} stops at 2 < 9 and is lower. Equal
// versions run through the loop and are not lower, so the minimum version itself gets no prompt.
bool UpdatePopup::IsLower(const std::vector<int>& a, const std::vector<int>& b) {
    const std::size_t n = std::max(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        // A missing part counts below any present one.
        const int x = i < a.size() ? a[i] : -1;
        const int y = i < b.size() ? b[i] : -1;
        if (x != y) return x < y;
    }
    return false;
}

void UpdatePopup::Initialize() {
    if (isShowed || !remote) return;
    // Must be set before Show, which reads it for the close button. Any value but "1" leaves the
    // update optional.
    mandatory_Update = remote->GetValue("mandatory_update_android") == "1";
    const std::string minimum = remote->GetValue("minimum_android_version");
    const auto wanted = ParseVersion(minimum);
    const auto have = ParseVersion(appVersion);
    if (!wanted || !have) {
        // Neither can be compared: no prompt rather than a wrong one.
        Logger::Warning("UpdatePopup: cannot compare the app version \"" + appVersion + "\" with \"" + minimum + "\"");
        return;
    }
    if (IsLower(*have, *wanted)) Show();
}

void UpdatePopup::Show() {
    ViewScript::Show();
    if (buttonClose) buttonClose->SetActive(!mandatory_Update);
    // Closing the popup does not clear this, so a later Initialize returns at once.
    isShowed = true;
    if (GJAnalyticsManager::instance) GJAnalyticsManager::instance->ScreenViewed("update_game_ui");
}

void UpdatePopup::OpenStore() { platform::WebBrowser::Open(std::string(GameGlobals::appStoreUrl)); }

void UpdatePopup::CloseUpdatePopup() { Hide(); }
