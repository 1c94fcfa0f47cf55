/*
 * Implements the shared plumbing of the analytics hub: routing events to the outside clients,
 * delaying some of them, and tracking the install day and app version. Named events mostly pass
 * through fireServiceLogEvent, which adds the prefix and drops them while the service is inactive;
 * custom events are also posted to the server. Update drives everything that must wait, polling
 * for the push handler, the attribution start-up and the queue in delayed_. CheckNewDay sets the
 * stored install day on which the install-day checks and the day number depend.
 */
#include "monetisation/GJAnalyticsManager.h"

#include <cmath>
#include <ctime>
#include <random>

#include "core/Logger.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "monetisation/AppHealthAnalytics.h"
#include "monetisation/CloudService.h"
#include "monetisation/CrashMetadata.h"
#include "monetisation/GJAdsManager.h"
#include "monetisation/PushMessageHandler.h"
#include "platform/Preferences.h"
#include "platform/services/IAdMediation.h"
#include "platform/services/IAnalyticsClient.h"
#include "platform/services/IAttributionClient.h"
#include "platform/services/ICrashReporter.h"
#include "store/LocalDB.h"
#include "store/PlayerData.h"
#include "store/server/ServerConnection.h"
#include "store/server/WWWFormWithChecksum.h"

using platform::AnalyticsParameter;

// Constructor and destructor are defined here because the header only forward declares
// PushMessageHandler, and the unique_ptr needs the complete type to delete it.
GJAnalyticsManager::GJAnalyticsManager() = default;
GJAnalyticsManager::~GJAnalyticsManager() = default;

// The first hub to wake stays the registered one; a later one does not replace it. The first
// frame-rate sample is due 30 seconds from here.
void GJAnalyticsManager::Awake() {
    if (!instance) instance = this;
    gameObject().DontDestroyOnLoad();
    fpsRecordTimer = engine::Time::time() + FPS_CHECK_FREQUENCY;
}

// Only the registered hub clears the pointer, so destroying a second one leaves the live one
// reachable.
void GJAnalyticsManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void GJAnalyticsManager::Update() {
    // Activation can come at any time, so it is polled each frame until the handler exists. The
    // non-null pointer then keeps the callbacks from being registered again.
    if (!pushMessageHandler && CloudService::IsServiceActivated()) {
        pushMessageHandler = std::make_unique<PushMessageHandler>();
        pushMessageHandler->RegisterCallbacks(clients.push);
    }
    // Runs before RunDelayed, so an app-open entry queued in this frame starts its delay in the
    // same frame.
    SetUpAttribution();
    CheckAppFrameRate();
    RunDelayed();
}

// Evaluated anew on each call, so events begin to flow as soon as the service is activated and a
// client is set.
bool GJAnalyticsManager::Active() const { return CloudService::IsServiceActivated() && clients.analytics; }

// Sends the name exactly as given, without the prefix that fireServiceLogEvent adds.
void GJAnalyticsManager::Direct(std::string_view name, const Parameters& parameters) {
    if (Active()) clients.analytics->LogEvent(name, parameters);
}

// Passes the list by pointer even when it is empty, so the list branch is taken; LogEvent picks
// the plain form for an empty list instead.
void GJAnalyticsManager::Send(std::string_view name, const Parameters& parameters) {
    fireServiceLogEvent(name, nullptr, &parameters);
}

void GJAnalyticsManager::LogEvent(std::string_view eventName, const Parameters& parameters) {
    if (parameters.empty())
        fireServiceLogEvent(eventName);
    else
        Send(eventName, parameters);
}

void GJAnalyticsManager::fireServiceLogEvent(std::string_view eventName, const AnalyticsParameter* eventParam,
                                             const Parameters* eventParamters, std::string_view parameterName,
                                             std::string_view parameterValue) {
    // Events fired while inactive are dropped, not queued. A caller that must wait goes through
    // delayed_.
    if (!Active() || eventName.empty()) return;
    const std::string name = prefix + std::string(eventName);
    // The order of the branches sets the priority: a parameter list wins over a text pair, and a
    // text pair over a single parameter. A pair with only its name or only its value filled, and
    // nothing else given, matches no branch and sends nothing.
    if (!eventParam && !eventParamters && parameterName.empty() && parameterValue.empty()) {
        clients.analytics->LogEvent(name);
    } else if (eventParamters) {
        clients.analytics->LogEvent(name, *eventParamters);
    } else if (!parameterName.empty() && !parameterValue.empty()) {
        clients.analytics->LogEvent(
            name, {AnalyticsParameter::Text(std::string(parameterName), std::string(parameterValue))});
    } else if (eventParam) {
        clients.analytics->LogEvent(name, {*eventParam});
    }
}

// Depends only on the attribution client being set, not on the activation of the service family.
void GJAnalyticsManager::fireAttributionEvent(std::string_view eventName) {
    if (!eventName.empty() && clients.attribution) clients.attribution->SendEvent(prefix + std::string(eventName));
}

void GJAnalyticsManager::LogCustomEvent(std::string_view name) {
    Logger::Log("LogCustomEvent:" + std::string(name));
    fireServiceLogEvent(name);
    LogToDB(name);
}

void GJAnalyticsManager::LogCustomEvent(std::string_view name, std::string_view paramName, int paramValue) {
    LogCustomEvent(name, paramName, std::to_string(paramValue));
}

// The parameter goes to the analytics service, while the server log receives the event name alone.
void GJAnalyticsManager::LogCustomEvent(std::string_view name, std::string_view paramName,
                                        std::string_view paramValue) {
    Logger::Log("LogCustomEvent:" + std::string(name) + " with param " + std::string(paramName) + ":" +
                std::string(paramValue));
    fireServiceLogEvent(name, nullptr, nullptr, paramName, paramValue);
    LogToDB(name);
}

void GJAnalyticsManager::LogToDB(std::string_view eventName,
                                 const std::map<std::string, std::string>* eventProperties) {
    // Offline or with no server configured there is nobody to post to.
    if (!server || !localDB) return;
    WWWFormWithChecksum form;
    form.AddField("user_id", localDB->user_id);
    form.AddField("event", eventName);
    // Before a first version has been stored, the running version stands in for it.
    const std::string firstVersion = preferences ? preferences->GetString("first_app_version", appVersion) : appVersion;
    form.AddField("first_app_version", firstVersion);
    if (eventProperties)
        for (const auto& [key, value] : *eventProperties) form.AddField(key, value);
    server->post().Post(server->Url("log_event.php"), std::move(form));
}

// The screen name and the crash metadata are updated even when the analytics event is dropped.
void GJAnalyticsManager::ScreenViewed(const std::string& screenName) {
    currentScreen = screenName;
    CrashMetadata::ScreenViewed(screenName);
    fireServiceLogEvent("screen_view_event", nullptr, nullptr, "screenName", screenName);
}

void GJAnalyticsManager::CrashLog(std::string_view line) {
    if (CloudService::IsServiceActivated() && clients.crash) clients.crash->Log(line);
}

void GJAnalyticsManager::CrashException(std::string_view message) {
    if (CloudService::IsServiceActivated() && clients.crash) clients.crash->RecordException(message);
}

namespace {

std::string NewSessionId() {
    std::random_device device;
    std::mt19937_64 random(device());
    static const char* digits = "0123456789abcdef";
    std::string id;
    // Yields 32 hexadecimal digits. Sixteen divides the generator's 64-bit range evenly, so the
    // remainder favours no digit; a remainder of 11 gives 'b'.
    for (int i = 0; i < 32; ++i) id += digits[random() % 16];
    return id;
}

} // namespace

// The advert and attribution clients get the id whether or not the service is activated; the crash
// and analytics clients get it only when it is. Each call while activated also starts a new
// SessionID.
void GJAnalyticsManager::SetUserID(const std::string& user_id) {
    if (platform::IAdMediation* ads = GJAdsManager::Instance().mediation) ads->SetUserId(user_id);
    if (CloudService::IsServiceActivated()) {
        if (clients.crash) {
            clients.crash->SetUserId(user_id);
            clients.crash->Log("user_id " + user_id);
        }
        if (clients.analytics) clients.analytics->SetUserId(user_id);
        CrashMetadata::Instance().SetMetadata("SessionID", NewSessionId());
    }
    if (clients.attribution) clients.attribution->SetCustomUserId(user_id);
}

// Answers false until Update has created the handler.
bool GJAnalyticsManager::ShallSendUserToCave() const {
    return pushMessageHandler && pushMessageHandler->SendUserToCave();
}

void GJAnalyticsManager::ResetSendUserToCave() {
    if (pushMessageHandler) pushMessageHandler->ResetSendUserToCave();
}

int GJAnalyticsManager::DayNumber(std::chrono::system_clock::time_point at) {
    const std::time_t t = std::chrono::system_clock::to_time_t(at);
    std::tm local{};
    localtime_r(&t, &local);
    std::tm epoch{};
    // The tm fields count years from 1900 and months from 0, so 9 is October. The -1 lets mktime
    // work out whether daylight saving applied on that date.
    epoch.tm_year = 2018 - 1900;
    epoch.tm_mon = 9;
    epoch.tm_mday = 31;
    epoch.tm_isdst = -1;
    const std::time_t start = std::mktime(&epoch);
    // Noon on 1 November 2018, with no clock change in between, is 129600 seconds after the start:
    // 1.5 days, so day 1. Floor keeps earlier times negative, where a plain cast would turn -0.5
    // into 0.
    return static_cast<int>(std::floor(std::difftime(std::mktime(&local), start) / 86400.0));
}

std::int64_t GJAnalyticsManager::RoundHalfEven(double value) {
    // nearbyint follows the current rounding mode, which by default sends halves to the even
    // neighbour: 2.5 gives 2 and 3.5 gives 4.
    return static_cast<std::int64_t>(std::nearbyint(value));
}

// Without a preferences store, reads give the fallback and writes in SetPrefInt do nothing.
int GJAnalyticsManager::PrefInt(const char* key, int fallback) const {
    return preferences ? preferences->GetInt(key, fallback) : fallback;
}

void GJAnalyticsManager::SetPrefInt(const char* key, int value) {
    if (preferences) preferences->SetInt(key, value);
}

// Reports the launch day once per calendar day, unless a non-zero day threshold asks for another
// report. The launch event and the update check come before the early return, so they run on each
// call.
void GJAnalyticsManager::CheckNewDay() {
    Direct("app_eng_check_new_day");
    const int today = DayNumber(now());
    const int threshold = playerData ? playerData->DayThreshold() : 0;
    AppLaunchedEvent();
    checkForAppUpdate();
    // On a first launch install equals today, so the day number is just the threshold, normally 0.
    int install = today;
    if (preferences && preferences->HasKey("installDay")) {
        install = preferences->GetInt("installDay");
        const int last = PrefInt("last_report_day", -1);
        // A non-zero threshold skips this exit. It is set back to 0 below, so a second call on the
        // same day stops here.
        if (threshold == 0 && last == today) return;
    } else {
        SetPrefInt("installDay", today);
        LogCustomEvent("FirstTimeAppLaunched");
        if (preferences) preferences->SetString("first_app_version", appVersion);
    }
    // Installed on day 100 and opened on day 103, this gives 3; a threshold of 2 would make it 5.
    day = threshold + today - install;
    if (playerData) {
        playerData->SetDayThreshold(0);
        playerData->SetDisplayFirstDailyInterstitial(true);
        playerData->SetDaysSinceInstall(day);
    }
    LogCustomEvent("AppLaunchedDay", "day", day);
    SetPrefInt("last_report_day", today);
    // These are exact matches, so a player who returns on day 2 and then on day 4 triggers neither
    // event.
    if (day == 1) Returned_D1();
    if (day == 3) Returned_D3();
}

// Besides answering, this overwrites the day member with the plain difference, without any
// threshold. With no install day stored it returns true and leaves the member alone.
bool GJAnalyticsManager::IsInstallDate() {
    const int today = DayNumber(now());
    if (!preferences || !preferences->HasKey("installDay")) return true;
    const int install = preferences->GetInt("installDay");
    day = today - install;
    return today == install;
}

namespace {

// Keeps empty parts: "1.2." gives "1", "2" and "", and an empty version gives one empty part.
std::vector<std::string> VersionParts(const std::string& version) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = version.find('.', start);
        parts.push_back(version.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    return parts;
}

// A part that is not a number counts as 0.
long long PartValue(const std::vector<std::string>& parts, std::size_t i) {
    if (i >= parts.size()) return 0;
    long long value = 0;
    for (char c : parts[i]) {
        // The size test comes before the multiplication, so value stays near ten billion at most
        // and cannot overflow a long long. One odd character voids the whole part: "2b" counts as
        // 0, not 2.
        if (c < '0' || c > '9' || value > 1'000'000'000LL) return 0;
        value = value * 10 + (c - '0');
    }
    return value;
}

} // namespace

void GJAnalyticsManager::checkForAppUpdate() {
    Direct("app_eng_invoke_checkForAppUpdate");
    if (!playerData) return;
    const std::string stored = playerData->AppVersion();
    // With no version on record there is nothing to compare, so the running one is stored without
    // an update event.
    if (stored.empty()) {
        playerData->SetAppVersion(appVersion);
        return;
    }
    if (stored == appVersion) return;
    std::vector<std::string> old = VersionParts(stored), running = VersionParts(appVersion);
    if (old.size() < running.size())
        old.push_back("0");
    else if (running.size() < old.size())
        running.push_back("0");
    for (std::size_t i = 0; i < old.size(); ++i) {
        // Parts are compared as numbers, so going from "1.9" to "1.10" counts as an update because
        // 10 is greater than 9; compared as text, "1.10" would sort first.
        if (PartValue(running, i) > PartValue(old, i)) {
            appUpdatedEvent(stored, appVersion);
            playerData->SetAppVersion(appVersion);
            return;
        }
    }
}

void GJAnalyticsManager::CheckAppFrameRate() {
    if (engine::Time::time() < fpsRecordTimer) return;
    // The next sample is timed from now, not from the missed deadline, so a long stall produces
    // one sample and not a burst.
    fpsRecordTimer = engine::Time::time() + FPS_CHECK_FREQUENCY;
    const GJAdsManager& ads = GJAdsManager::Instance();
    if (ads.IsRVAdsVisible)
        AppHealthAnalytics::Fire_AppFrameRateEvent(*this, "rewarded", ads.currentAdSource);
    else if (ads.IsInterstitialVisible)
        AppHealthAnalytics::Fire_AppFrameRateEvent(*this, "interstitial", ads.currentAdSource);
    else
        AppHealthAnalytics::Fire_AppFrameRateEvent(*this, "none", "none");
}

// An id of "0" counts as not yet known, just like an empty one.
bool GJAnalyticsManager::UserIdKnown() const { return localDB && !localDB->user_id.empty() && localDB->user_id != "0"; }

// A negative due time means the delay has not started. If the condition turns true at 42 seconds
// with a delay of 10, due becomes 52 and the condition is not tested again. An entry without a
// condition starts at the first pass.
void GJAnalyticsManager::RunDelayed() {
    const double t = engine::Time::time();
    for (std::size_t i = 0; i < delayed_.size();) {
        Delayed& d = delayed_[i];
        if (d.due < 0.0 && (!d.ready || d.ready())) d.due = t + d.delay;
        if (d.due >= 0.0 && t >= d.due) {
            // The callback is moved out and its entry erased before it runs, because it may append
            // to delayed_ and invalidate the reference d. The index stays put, since the next
            // entry has slid into this slot.
            auto send = std::move(d.send);
            delayed_.erase(delayed_.begin() + static_cast<std::ptrdiff_t>(i));
            send();
            continue;
        }
        ++i;
    }
}

// The source, reason and coin arguments are ignored. The strings are captured by value because the
// event goes out at least 10 seconds after the user id is known, long after the caller's
// references may have ended.
void GJAnalyticsManager::OnAdEventsFired(const std::string& name, const std::string& type, const std::string& id,
                                         const std::string&, const std::string&, int) {
    delayed_.push_back({[this] { return UserIdKnown(); }, 10.0,
                        [this, name, type, id] {
                            Send(name, {AnalyticsParameter::Text("id", id), AnalyticsParameter::Text("type", type)});
                        }});
}

void GJAnalyticsManager::PushSentEvent(const std::string& message) {
    delayed_.push_back({[this] { return UserIdKnown(); }, 10.0,
                        [this, message] { fireServiceLogEvent("pushSent", nullptr, nullptr, "message", message); }});
}

// Unlike PushSentEvent, this does not wait for the user id; only the 10 seconds apply.
void GJAnalyticsManager::PushOpenedEvent(const std::string& message) {
    delayed_.push_back(
        {nullptr, 10.0, [this, message] { fireServiceLogEvent("pushOpened", nullptr, nullptr, "message", message); }});
}

// Works in two steps over many frames: start the client once the game runs and a messaging token
// exists, then queue the app-open event once the client reports it is initialised. The two flags
// make each step happen once.
void GJAnalyticsManager::SetUpAttribution() {
    if (!clients.attribution) return;
    if (!attributionStarted_ && gameStarted && !CloudService::MessagingToken().empty()) {
        attributionStarted_ = true;
        clients.attribution->RegisterUninstallToken(CloudService::MessagingToken());
        clients.attribution->Initialise();
    }
    if (attributionStarted_ && !appOpenQueued_ && clients.attribution->IsInitialised()) {
        appOpenQueued_ = true;
        delayed_.push_back({nullptr, 2.0, [this] { FireAppOpenEvent(); }});
    }
}

// notFound fills the stage id, stage number and level number when the level cannot be looked up,
// so each event can choose its own marker. Without player data the level id stays 0 and the
// balances stay 0.
GJAnalyticsManager::LevelContext GJAnalyticsManager::Context(int notFound) const {
    LevelContext c;
    c.stage_id = c.stage_number = c.level_number = notFound;
    if (playerData) {
        c.level_id = playerData->level_id;
        c.levels_played = playerData->TotalLevelAttempts();
        c.coin_total = playerData->CoinsTotal();
        c.coin_balance = playerData->Coins();
        c.solution_balance = playerData->Solutions();
        c.happiness_balance = playerData->HappinessMeterValue();
    }
    // Without a database the highest stage keeps its default of -1, the same value used below when
    // no unlocked level or stage is found.
    if (!localDB) return c;
    if (const auto level = localDB->GetLevelForID(c.level_id)) {
        c.stage_id = level->stage_id;
        c.stage_number = localDB->GetStageNumber(level->stage_id);
        c.level_number = localDB->GetLevelNumber(c.level_id, level->stage_id);
    }
    const int last = localDB->GetLastUnlockedLevelId();
    const int lastStage = last > 0 ? localDB->GetStageIDforLevel(last) : 0;
    c.max_stage = last > 0 && lastStage > 0 ? localDB->GetStageNumber(lastStage) : -1;
    return c;
}

// The key serves as both the event name and the preference that marks it sent, so renaming it
// changes both. IsInstallDate runs first and may rewrite the day member as a side effect.
void GJAnalyticsManager::SendOnceOnInstallDay(const char* key) {
    if (!IsInstallDate() || PrefInt(key, 0) == 1) return;
    fireServiceLogEvent(key);
    SetPrefInt(key, 1);
}
