#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/IAdMediation.h"
#include "platform/services/simulated/ServiceCallLog.h"

namespace platform {

// An ad network on the desktop: units load at the next poll unless a test
// makes them fail; a shown advert stays on screen for `showSeconds`, a
// rewarded one grants its reward before it closes. Everything it answers is
// settable, and every call is recorded.
class SimulatedAdMediation : public IAdMediation {
public:
    struct UnitScript {
        // Empty: loads succeed; otherwise the error code of every load.
        std::string loadError;
        // Empty: shows succeed; otherwise the error code of every display.
        std::string displayError;
        bool grantsReward = true;
        double revenue = 0.01;
    };

    explicit SimulatedAdMediation(ServiceCallLog& log) : log_(log) {}

    void Initialise(std::string_view sdkKey, std::function<void()> initialised) override;
    bool IsInitialised() const override { return initialised_; }
    // The key the game started the network with.
    const std::string& sdkKey() const { return sdkKey_; }
    void SetListener(AdMediationListener listener) override { listener_ = std::move(listener); }
    void Load(const std::string& unit) override;
    bool IsReady(const std::string& unit) const override;
    void Show(const std::string& unit, const std::string& placement) override;
    void CreateBanner(const std::string& unit) override;
    void ShowBanner(const std::string& unit) override;
    void HideBanner(const std::string& unit) override;
    void SetHasUserConsent(bool consent) override;
    void SetUserId(const std::string& userId) override { log_.Record("ads", "SetUserId", {{"user_id", userId}}); }
    void ShowConsentDialog(std::function<void()> done) override;
    void Poll(double now) override;

    // The advert on screen, if any: what a desktop shows as a placeholder.
    const std::optional<AdInfo>& OnScreen() const { return onScreen_; }
    // Closes the advert on screen now (a tap on its close button); a
    // rewarded advert closed before its time grants nothing.
    void Close(double now);
    // Seconds until the advert on screen closes by itself (0 when none shows).
    double SecondsLeft(double now) const;
    // The consent dialog waits for the player's answer.
    bool ConsentDialogShowing() const { return consentDialog_ != nullptr; }
    void AnswerConsentDialog(bool consent);

    std::map<std::string, UnitScript> units;
    double showSeconds = 3.0;
    bool initialises = true;
    bool consent = false;

private:
    enum class Kind { Load, Display, Close };
    struct Pending {
        Kind kind;
        std::string unit;
        double due;
        bool early = false;
    };
    UnitScript Script(const std::string& unit) const;
    AdInfo Info(const std::string& unit, const std::string& placement = {}) const;

    ServiceCallLog& log_;
    AdMediationListener listener_;
    bool initialised_ = false;
    std::function<void()> onInitialised_;
    std::string sdkKey_;
    std::map<std::string, bool> ready_;
    std::vector<Pending> pending_;
    std::optional<AdInfo> onScreen_;
    double now_ = 0.0;
    std::function<void()> consentDialog_;
};

} // namespace platform
