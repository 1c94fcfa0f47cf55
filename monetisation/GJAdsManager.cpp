/*
 * Runs the interstitial, rewarded and banner adverts on top of an ad mediation service. Requests
 * go out through the mediation, and its answers come back through the listener that Listen
 * installs, whose handlers run the caller's callback, report to analytics and ask for the next
 * advert. Interstitial and rewarded requests are guarded by an id that stays set until the advert
 * fails or is hidden, so the handlers clear it before they request again. Update keeps this
 * moving: it drains queued events, polls the mediation and times the return to the high-quality
 * banner.
 */
#include "monetisation/GJAdsManager.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "core/GameGlobals.h"
#include "core/Logger.h"
#include "core/NumberText.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "monetisation/CrashMetadata.h"
#include "monetisation/GJAnalyticsManager.h"
#include "monetisation/InterstitialRemoteDataParser.h"
#include "platform/Preferences.h"
#include "platform/services/IAdMediation.h"
#include "platform/services/IAnalyticsClient.h"
#include "platform/services/MainThreadQueue.h"
#include "store/PlayerData.h"
#include "store/meta/IRemoteValues.h"

namespace {

const std::string kInterstitial(GameGlobals::interstitialAdUnitId);
const std::string kRewarded(GameGlobals::rewardedAdUnitId);
const std::string kRewardedHQ(GameGlobals::highQualityrewardedAdUnitId);
const std::string kBanner(GameGlobals::bannerAdUnitId);
const std::string kBannerHQ(GameGlobals::highQualitybannerAdUnitId);

bool IsRewardedUnit(const std::string& unit) { return unit == kRewarded || unit == kRewardedHQ; }
bool IsBannerUnit(const std::string& unit) { return unit == kBanner || unit == kBannerHQ; }

// Builds 32 random hex digits with dashes after the 8th, 12th, 16th and 20th, 36 characters in
// all. The generator is static, so it is seeded once and later ids continue the same sequence.
std::string NewRequestId() {
    static std::mt19937_64 random{std::random_device{}()};
    static const char* digits = "0123456789abcdef";
    std::string id;
    for (int i = 0; i < 32; ++i) {
        if (i == 8 || i == 12 || i == 16 || i == 20) id += '-';
        id += digits[random() % 16];
    }
    return id;
}

} // namespace

// Callers get a usable object even before a component is awake. What they set on the idle object
// doesn't carry over to the component that later becomes the instance.
GJAdsManager& GJAdsManager::Instance() {
    static GJAdsManager idle;
    return instance ? *instance : idle;
}

GJAdsManager::GJAdsManager() : currentBannerId(kBannerHQ) {}

void GJAdsManager::Awake() {
    if (!instance) instance = this;
    gameObject().DontDestroyOnLoad();
}

void GJAdsManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void GJAdsManager::OnEnable() { Listen(); }

void GJAdsManager::Start() {
    // The first requests wait 10 seconds after the start. A player with "no_ads" set still gets
    // rewarded videos, as that preference holds back the interstitial alone.
    Invoke("FirstRequestAds", 10.0f, [this] {
        if (PrefInt("no_ads") != 1) RequestInterstitial();
        RequestRV();
    });
}

void GJAdsManager::Update() {
    // Repeated here because the mediation may be assigned after OnEnable ran. Once the listener is
    // installed the call returns at once.
    Listen();
    if (mainThread) mainThread->Drain();
    if (mediation) mediation->Poll(Now());
    if (!checkHighQualityBanner) return;
    currentHQRequestTimer += engine::Time::unscaledDeltaTime();
    if (currentHQRequestTimer < REQUEST_HIGH_QUALITY_BANNER_TIMER) return;
    currentBannerId = kBannerHQ;
    // Cleared before showBannerAd runs, because RequestBanner refuses while a banner counts as
    // requested. currentBannerId is switched first for the same reason: the new request reads it.
    bannerIsRequested = false;
    checkHighQualityBanner = false;
    currentHQRequestTimer = 0.0f;
    if (showBannerAd) showBannerAd();
}

void GJAdsManager::Reset() {
    InterstitialComplete = nullptr;
    RVComplete = nullptr;
    bannerIsRequested = false;
    interstitialID.reset();
    rewardedID.reset();
    retryAttempt = retryAttemptRV = 0;
    rvRewarded = false;
    countForAdCooldown = levelAdCooldownCount = 0;
    IsInterstitialVisible = IsRVAdsVisible = false;
    startShowInterstitialTime = 0.0;
    currentAdSource.clear();
}

// Installs the listener once, and does nothing until a mediation is set. The request methods call
// it too, so that no answer to their request is missed.
void GJAdsManager::Listen() {
    if (listening_ || !mediation) return;
    listening_ = true;
    platform::AdMediationListener l;
    l.loaded = [this](const std::string& u, const platform::AdInfo& i) { OnLoaded(u, i); };
    l.loadFailed = [this](const std::string& u, const std::string& e) { OnLoadFailed(u, e); };
    l.displayed = [this](const std::string& u, const platform::AdInfo&) { OnDisplayed(u); };
    l.displayFailed = [this](const std::string& u, const std::string& e, const platform::AdInfo&) {
        OnDisplayFailed(u, e);
    };
    l.clicked = [this](const std::string& u, const platform::AdInfo&) { OnClicked(u); };
    l.hidden = [this](const std::string& u, const platform::AdInfo&) { OnHidden(u); };
    l.rewardReceived = [this](const std::string& u, const std::string&, int, const platform::AdInfo&) { OnReward(u); };
    l.revenuePaid = [this](const std::string& u, const platform::AdInfo& i) { OnRevenue(u, i); };
    mediation->SetListener(std::move(l));
}

double GJAdsManager::Now() const { return unscaledTime ? unscaledTime() : engine::Time::unscaledTime(); }

// A missing remote source and a text that isn't a number both give 0, so callers can't tell them
// from a configured 0.
int GJAdsManager::Remote(const char* key) const {
    if (!remote) return 0;
    return NumberText::ParseInt(remote->GetValue(key)).value_or(0);
}

int GJAdsManager::PrefInt(const char* key) const { return preferences ? preferences->GetInt(key, 0) : 0; }

void GJAdsManager::AddToPref(const char* key) {
    if (preferences) preferences->SetInt(key, preferences->GetInt(key, 0) + 1);
}

bool GJAdsManager::NoAds() const { return playerData && playerData->no_ads(); }

int GJAdsManager::GetRewardedVideoWatchedCount() const { return PrefInt(REWARDED_VIDEO_WATCHED_COUNT_PREF); }
int GJAdsManager::GetInterstitialWatchedCount() const { return PrefInt(INTERSTITIAL_WATCHED_COUNT_PREF); }

bool GJAdsManager::IsSdkInterstitialAvailable() const { return mediation && mediation->IsReady(kInterstitial); }

bool GJAdsManager::IsRewardedVideoAvailableSdk() const {
    return mediation && (mediation->IsReady(kRewardedHQ) || mediation->IsReady(kRewarded));
}

// The step copies its strings because it may run later, when Update drains the queue and the
// caller's strings are gone. Without a queue it runs at once. Monetize doesn't use the queue, so
// its event can reach analytics before one that was enqueued earlier.
void GJAdsManager::Enqueue(const std::string& name, const std::string& type, const std::string& id) {
    auto step = [name, type, id] {
        Logger::Log(name);
        if (GJAnalyticsManager::instance) GJAnalyticsManager::instance->OnAdEventsFired(name, type, id);
    };
    if (mainThread)
        mainThread->Post(std::move(step));
    else
        step();
}

void GJAdsManager::Monetize(const std::string& eventType, const std::string& adType, const std::string& reason,
                            const std::string& source) {
    if (GJAnalyticsManager::instance) GJAnalyticsManager::instance->MonetizeAdEvent(eventType, adType, reason, source);
}

// 2, 4, 8, 16, 32, then 64 seconds for every further failure.
void GJAdsManager::Retry(const char* name, int attempt, std::function<void()> request) {
    // The exponent stops at 6: attempt 1 waits 2 seconds, attempt 3 waits 8, and attempts 6 and 9
    // both wait 64.
    const float delay = static_cast<float>(std::pow(2.0, std::min(6, attempt)));
    Invoke(name, delay, std::move(request));
}

// Interstitials.

void GJAdsManager::RequestInterstitial() {
    Listen();
    // The id marks a request in progress or an advert not yet closed, so calling this again
    // meanwhile is harmless. A handler that wants a new advert has to reset the id first.
    if (IsSdkInterstitialAvailable() || interstitialID) return;
    interstitialID = NewRequestId();
    Enqueue("adRequested", "interstitial", *interstitialID);
    if (mediation) mediation->Load(kInterstitial);
}

// Decides whether an interstitial may be shown now. One timing rule applies, the first that is
// active: the first interstitial of the day, then the spacing in seconds, then the counter.
// Whichever it is, an advert must also be loaded, the "ad_first_account_done" mark must be set and
// the player must not have bought out of adverts.
bool GJAdsManager::Gate(const char* name, const char* counterKey, int counter, bool needsAtLeastN) {
    const int first = Remote("first_daily_interstitial");
    const bool daily = playerData && playerData->DisplayFirstDailyInterstitial();
    const bool firstActive = first > 0 && daily;
    const double elapsed = Now() - startShowInterstitialTime;
    const int spacing =
        remote
            ? InterstitialRemoteDataParser(*remote).GetAdBetweenSeconds(playerData ? playerData->DaysSinceInstall() : 0)
            : 0;
    const bool done = PrefInt("ad_first_account_done") == 1;
    const bool loaded = IsSdkInterstitialAvailable();
    const bool noAds = NoAds();
    const int n = Remote(counterKey);
    // A configured 0 would divide by zero, so the counter itself stands in for the remainder, and
    // then just a counter of 0 passes.
    const int r = n == 0 ? counter : counter % n;
    // With n = 3 the strict form passes at 3, 6 and 9 but not at 0, since 0 >= 3 fails. The other
    // form also passes at 0.
    const bool counterRule = needsAtLeastN ? (counter >= n && r == 0) : r == 0;
    bool condition;
    // With first = 120, spacing = 60 and 90 seconds elapsed the answer is no: the daily rule is
    // active and hides the spacing rule, which alone would have passed.
    if (firstActive)
        condition = elapsed >= first;
    else if (spacing > 0)
        condition = elapsed >= spacing;
    else
        condition = counterRule;
    const bool answer = condition && loaded && done && !noAds;
    Logger::Log(std::string(name) + " first:" + std::to_string(first) + " daily:" + std::to_string(daily) +
                " elapsed:" + std::to_string(elapsed) + " spacing:" + std::to_string(spacing) +
                " count:" + std::to_string(counter) + " n:" + std::to_string(n) + " done:" + std::to_string(done) +
                " loaded:" + std::to_string(loaded) + " noAds:" + std::to_string(noAds) + " -> " +
                std::to_string(answer));
    return answer;
}

bool GJAdsManager::CanShowInterstitial() { return Gate("CanShowInterstitial", "ad_between", countForAdCooldown, true); }

bool GJAdsManager::canShowInterstitialForLevelCompleted() {
    return Gate("canShowInterstitialForLevelCompleted", "level_complete_ad_cooldown", levelAdCooldownCount, false);
}

void GJAdsManager::AdCountToShowAds() {
    if (isFirstAd) return;
    // With "ad_between" at 0 each call counts. Otherwise counting begins once the level named by
    // "ad_first_account" is solved, and without an isLevelSolved hook it doesn't begin.
    if (Remote("ad_between") == 0 || (isLevelSolved && isLevelSolved(Remote("ad_first_account")))) ++countForAdCooldown;
}

void GJAdsManager::LevelCompleteAdsCounter() {
    if (isFirstAd) return;
    if (Remote("level_complete_ad_cooldown") == 0 || (isLevelSolved && isLevelSolved(Remote("ad_first_account"))))
        ++levelAdCooldownCount;
}

void GJAdsManager::CheckAdFirstCount() {
    // The mark is written once and kept in the preferences, so Gate still finds it after a
    // restart. Until it is set, Gate refuses every interstitial.
    if (PrefInt("ad_first_account_done") != 0 || !preferences) return;
    if (isLevelSolved && isLevelSolved(Remote("ad_first_account"))) preferences->SetInt("ad_first_account_done", 1);
}

void GJAdsManager::ShowInterstitial(const std::string& placement, std::function<void()> callback, bool,
                                    const std::string& source) {
    Monetize("adStarted", "Interstitial", "Null", currentAdSource);
    // Checked before the level is paused and the callback stored, so a call without a loaded
    // advert leaves both as they were.
    if (!IsSdkInterstitialAvailable()) return;
    if (pauseLevel) pauseLevel();
    IsInterstitialVisible = true;
    // The day's first interstitial is used up here, which lets Gate move on to the spacing or
    // counter rule.
    if (playerData && playerData->DisplayFirstDailyInterstitial()) playerData->SetDisplayFirstDailyInterstitial(false);
    // Stored before Show, because the handlers that run it may be called as soon as the advert is
    // on its way.
    InterstitialComplete = std::move(callback);
    if (NoAds()) {
        if (resumeLevel) resumeLevel();
    } else if (IsSdkInterstitialAvailable()) {
        if (GJAnalyticsManager::instance) GJAnalyticsManager::instance->LogCustomEvent("show_interstitial");
        mediation->Show(kInterstitial, placement);
        AddToPref(INTERSTITIAL_WATCHED_COUNT_PREF);
        if (GJAnalyticsManager::instance) GJAnalyticsManager::instance->CheckForInterstitialRelatedEvents();
    }
    if (GJAnalyticsManager::instance) GJAnalyticsManager::instance->AdView();
    interstitialSource = source;
}

// Rewarded adverts.

void GJAdsManager::RequestRV() {
    Listen();
    // One id covers both rewarded units, and either of them being ready is enough to skip the
    // request.
    if (IsRewardedVideoAvailableSdk() || rewardedID) return;
    rewardedID = NewRequestId();
    rvRewarded = false;
    LoadRewardedAd();
}

void GJAdsManager::LoadRewardedAd() {
    for (const std::string& unit : {kRewarded, kRewardedHQ}) {
        if (mediation) mediation->Load(unit);
        // These events carry the unit's own id, not rewardedID, which tells the two loads apart.
        Enqueue("adRequested", "rewarded", unit);
    }
}

void GJAdsManager::ShowRewardedVideo(std::function<void(bool)> callback, const std::string& source,
                                     const std::string& placement) {
    // Stored before the video is shown, so that a failure reported at once still finds someone to
    // answer. An earlier callback that wasn't answered yet is replaced.
    RVComplete = std::move(callback);
    ShowRewardedAd(placement);
    rvSource = source;
}

void GJAdsManager::ShowRewardedAd(const std::string& placement) {
    // Each video earns its own reward: the other unit may already be loaded.
    rvRewarded = false;
    // The high-quality unit is preferred, and the plain one is used when that isn't ready.
    if (mediation && mediation->IsReady(kRewardedHQ)) {
        mediation->Show(kRewardedHQ, placement);
        IsRVAdsVisible = true;
    } else if (mediation && mediation->IsReady(kRewarded)) {
        mediation->Show(kRewarded, placement);
        IsRVAdsVisible = true;
    }
    if (GJAnalyticsManager::instance) GJAnalyticsManager::instance->LogCustomEvent("show_rewardedvideo_");
    AddToPref(REWARDED_VIDEO_WATCHED_COUNT_PREF);
    if (GJAnalyticsManager::instance) GJAnalyticsManager::instance->CheckForRewardedVideoEvents();
}

// Banner.

void GJAdsManager::RequestBanner() {
    if (bannerIsRequested || PrefInt("no_ads") == 1) return;
    bannerIsRequested = true;
    InitializeBannerAds();
}

// Differs from RequestBanner in ignoring the "no_ads" preference.
void GJAdsManager::RequestBannerTest() {
    if (bannerIsRequested) return;
    bannerIsRequested = true;
    InitializeBannerAds();
}

void GJAdsManager::InitializeBannerAds() {
    Listen();
    Enqueue("adRequested", "banner", currentBannerId);
    if (!mediation) return;
    mediation->CreateBanner(currentBannerId);
    mediation->ShowBanner(currentBannerId);
    Monetize("adStarted", "Banner", "Null", "banner");
}

void GJAdsManager::HideBanner() {
    if (mediation) mediation->HideBanner(currentBannerId);
    // Lets a later RequestBanner through. The timer is stopped as well, or Update would call
    // showBannerAd and could bring the hidden banner back.
    bannerIsRequested = false;
    checkHighQualityBanner = false;
    currentHQRequestTimer = 0.0f;
}

void GJAdsManager::StartHQTimer() {
    // A running timer isn't restarted: further loads or failures of the plain banner would
    // otherwise keep pushing the high-quality attempt away.
    if (checkHighQualityBanner) return;
    checkHighQualityBanner = true;
    currentHQRequestTimer = 0.0f;
}

void GJAdsManager::DidAcceptGDPR() {
    if (mediation) mediation->SetHasUserConsent(true);
}

void GJAdsManager::DidDeclineGDPR() {
    if (mediation) mediation->SetHasUserConsent(false);
}

// Notifications.

void GJAdsManager::OnLoaded(const std::string& unit, const platform::AdInfo& info) {
    const bool described = !info.creativeId.empty() && !info.networkName.empty();
    const auto crashLog = [&info, described](const char* what) {
        if (described && GJAnalyticsManager::instance)
            GJAnalyticsManager::instance->CrashLog(std::string(what) + " createiveId: " + info.creativeId +
                                                   " network: " + info.networkName);
    };
    if (unit == kInterstitial) {
        // A successful load ends the back-off, so the next failure waits 2 seconds again.
        retryAttempt = 0;
        Enqueue("adLoaded", "interstitial", interstitialID.value_or(""));
        crashLog("InterstitialLoaded");
    } else if (IsRewardedUnit(unit)) {
        retryAttemptRV = 0;
        crashLog("RVLoaded");
    } else if (IsBannerUnit(unit)) {
        retryAttemptBanner = 0;
        // Without a creative and a network name the banner is left out of the latency figure, and
        // the timer stays as it was.
        if (!described) return;
        crashLog("BannerLoaded");
        if (GJAnalyticsManager::instance)
            GJAnalyticsManager::instance->AdLatencyEvent(Now() - startShowBannerTime, unit);
        // Moved on after the event has used the old value, so the next banner's figure is measured
        // from this load.
        startShowBannerTime = Now();
        if (unit == kBannerHQ) {
            checkHighQualityBanner = false;
            currentHQRequestTimer = 0.0f;
        } else {
            // The plain banner is a stopgap: once the timer runs out, Update asks for the
            // high-quality unit again.
            StartHQTimer();
        }
    }
}

// Clears the failed request and plans the next one. The id has to be gone before the retry fires,
// or RequestInterstitial and RequestRV would take the old request for a live one and return.
void GJAdsManager::OnLoadFailed(const std::string& unit, const std::string& error) {
    if (unit == kInterstitial) {
        Monetize("adStarted", "Interstitial", error, currentAdSource);
        Enqueue("adFailedToLoad", "interstitial", interstitialID.value_or(""));
        // A callback still waiting is answered here too, so that its caller isn't left hanging.
        CompleteInterstitial();
        interstitialID.reset();
        ++retryAttempt;
        Retry("RequestInterstitial", retryAttempt, [this] { RequestInterstitial(); });
    } else if (IsRewardedUnit(unit)) {
        ++retryAttemptRV;
        rewardedID.reset();
        Retry("RequestRV", retryAttemptRV, [this] { RequestRV(); });
    } else if (IsBannerUnit(unit)) {
        Monetize("adStarted", "Banner", error, "banner");
        currentBannerId = unit == kBannerHQ ? kBanner : kBannerHQ;
        bannerIsRequested = false;
        // The other unit at once; after that the requests back off as the other kinds do.
        if (retryAttemptBanner++ == 0) {
            if (showBannerAd) showBannerAd();
        } else {
            Retry("RequestBanner", retryAttemptBanner - 1, [this] {
                if (showBannerAd) showBannerAd();
            });
        }
        StartHQTimer();
    }
}

void GJAdsManager::OnDisplayed(const std::string& unit) {
    if (!IsRewardedUnit(unit)) return;
    Enqueue("adStarted", "rewarded", rewardedID.value_or(""));
    Monetize("adStarted", "Rewarded Video", "Null", currentAdSource);
}

void GJAdsManager::OnDisplayFailed(const std::string& unit, const std::string& error) {
    if (unit == kInterstitial) {
        Monetize("adStarted", "Interstitial", error, currentAdSource);
        // The event reads the id, so it is sent before the reset; the new request below then makes
        // its own id.
        Enqueue("adFailedToStart", "interstitial", interstitialID.value_or(""));
        Enqueue("adFailedToFinish", "interstitial", interstitialID.value_or(""));
        CompleteInterstitial();
        interstitialID.reset();
        IsInterstitialVisible = false;
        RequestInterstitial();
    } else if (IsRewardedUnit(unit)) {
        Enqueue("adFailedToStart", "rewarded", rewardedID.value_or(""));
        Enqueue("adFailedToFinish", "rewarded", rewardedID.value_or(""));
        Monetize("adStarted", "Rewarded Video", error, currentAdSource);
        // The caller waits for an answer: a video that cannot show is not watched.
        CompleteRewarded(false);
        rewardedID.reset();
        IsRVAdsVisible = false;
        RequestRV();
    }
}

void GJAdsManager::OnClicked(const std::string& unit) {
    if (unit == kInterstitial) {
        if (GJAnalyticsManager::instance) GJAnalyticsManager::instance->AdClick();
        Enqueue("adClicked", "interstitial", unit);
    } else if (IsRewardedUnit(unit)) {
        Enqueue("adClicked", "rewarded", rewardedID.value_or(""));
    }
}

// Closing an advert is what triggers loading the next one. The order matters in both branches:
// events first, while the id is still set, then the reset, then the request that the old id would
// have blocked.
void GJAdsManager::OnHidden(const std::string& unit) {
    if (unit == kInterstitial) {
        Monetize("adClosed", "Interstitial", "Null", currentAdSource);
        Enqueue("adFinished", "interstitial", interstitialID.value_or(""));
        CompleteInterstitial();
        interstitialID.reset();
        RequestInterstitial();
        IsInterstitialVisible = false;
    } else if (IsRewardedUnit(unit)) {
        // No reward came before the video closed, so the caller is told false. After a reward
        // OnReward has already answered with true and sent "adFinished", and neither is repeated
        // here.
        if (!rvRewarded) {
            CompleteRewarded(false);
            Enqueue("adFinished", "rewarded", rewardedID.value_or(""));
            Monetize("adClosed", "Rewarded Video", "Null", currentAdSource);
        } else {
            Monetize("adFinished", "Rewarded Video", "Null", currentAdSource);
        }
        rewardedID.reset();
        RequestRV();
        IsRVAdsVisible = false;
    }
}

void GJAdsManager::OnReward(const std::string& unit) {
    if (!IsRewardedUnit(unit)) return;
    Enqueue("adFinished", "rewarded", rewardedID.value_or(""));
    // Takes the callback with it, so the later OnHidden has nobody left to answer. The flag set
    // next tells OnHidden that the video was earned.
    CompleteRewarded(true);
    rvRewarded = true;
    IsRVAdsVisible = false;
}

void GJAdsManager::OnRevenue(const std::string& unit, const platform::AdInfo& info) {
    if (unit == kInterstitial)
        OnAdRevenuePaidEvent(info, "interstitial", currentAdSource);
    else if (IsRewardedUnit(unit))
        OnAdRevenuePaidEvent(info, "rewarded", currentAdSource);
    else if (IsBannerUnit(unit))
        OnAdRevenuePaidEvent(info, "banner",
                             GJAnalyticsManager::instance ? GJAnalyticsManager::instance->CurrentScreen() : "");
}

void GJAdsManager::CompleteInterstitial() {
    // A callback answers its own show once; a later failure must not run it again.
    auto done = std::move(InterstitialComplete);
    // A moved-from std::function has no guaranteed content, so it is cleared explicitly. This
    // happens before the call because the callback may start another show, whose own callback must
    // not be wiped afterwards.
    InterstitialComplete = nullptr;
    if (done) done();
}

// The same hand-over as for interstitials, with the result passed on: true from OnReward, false
// when the video failed to show or was closed unrewarded. With no callback waiting it does
// nothing.
void GJAdsManager::CompleteRewarded(bool rewarded) {
    auto done = std::move(RVComplete);
    RVComplete = nullptr;
    if (done) done(rewarded);
}

void GJAdsManager::OnAdRevenuePaidEvent(const platform::AdInfo& info, const std::string& adType,
                                        const std::string& source) {
    GJAnalyticsManager* hub = GJAnalyticsManager::instance;
    // Without the analytics manager the revenue notice is dropped, not kept for later.
    if (!hub) return;
    hub->AdRevenuePaid(info, adType, source);
}
