#pragma once
#include <optional>
#include <string>
#include <vector>

#include "screens/ViewScript.h"

class IRemoteValues;

// The app-update prompt: shown once a run when the app is older than the
// remote minimum version; a mandatory update has no close button.
class UpdatePopup : public ViewScript {
public:
    static inline UpdatePopup* instance = nullptr;

    engine::GameObject* buttonClose = nullptr;
    bool mandatory_Update = false;
    bool isShowed = false;
    // Set by the scene: the remote values and this build's version.
    const IRemoteValues* remote = nullptr;
    std::string appVersion;

    void Initialize();
    void Show() override;
    void OpenStore();
    void CloseUpdatePopup();

    // "1.2.10" as numbers; none unless every part is a whole number (two to four parts).
    static std::optional<std::vector<int>> ParseVersion(const std::string& text);
    // Part by part as numbers; a missing part is below any present one (1.2 < 1.2.0).
    static bool IsLower(const std::vector<int>& a, const std::vector<int>& b);

protected:
    // The remote configuration has answered in the loader already.
    void Start() override { Initialize(); }
    void Awake() override;
    void OnDestroy() override;
    void BuildWidgets(engine::GameObject& into) override;
};
