#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace platform {

// What the mediation client knows of one advert.
struct AdInfo {
    std::string adUnitId;
    std::string networkName;
    std::string creativeId;
    std::string placement;
    std::string format;
    double revenue = 0.0;
};

// The notifications of the ad-mediation client, by ad unit.
struct AdMediationListener {
    std::function<void(const std::string& unit, const AdInfo&)> loaded;
    std::function<void(const std::string& unit, const std::string& errorCode)> loadFailed;
    std::function<void(const std::string& unit, const AdInfo&)> displayed;
    std::function<void(const std::string& unit, const std::string& errorCode, const AdInfo&)> displayFailed;
    std::function<void(const std::string& unit, const AdInfo&)> clicked;
    std::function<void(const std::string& unit, const AdInfo&)> hidden;
    std::function<void(const std::string& unit, const std::string& label, int amount, const AdInfo&)> rewardReceived;
    std::function<void(const std::string& unit, const AdInfo&)> revenuePaid;
};

// The ad-mediation client: interstitial, rewarded and banner units by id,
// a consent flag and a consent dialog.
class IAdMediation {
public:
    virtual ~IAdMediation() = default;
    // The key is a secret: implementations never show or log it.
    virtual void Initialise(std::string_view sdkKey, std::function<void()> initialised) = 0;
    virtual bool IsInitialised() const = 0;
    virtual void SetListener(AdMediationListener listener) = 0;
    virtual void Load(const std::string& unit) = 0;
    virtual bool IsReady(const std::string& unit) const = 0;
    virtual void Show(const std::string& unit, const std::string& placement) = 0;
    virtual void CreateBanner(const std::string& unit) = 0;
    virtual void ShowBanner(const std::string& unit) = 0;
    virtual void HideBanner(const std::string& unit) = 0;
    virtual void SetHasUserConsent(bool consent) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void ShowConsentDialog(std::function<void()> done) = 0;
    // Delivers the notifications that are due; `now` in unscaled seconds.
    virtual void Poll(double now) = 0;
};

} // namespace platform
