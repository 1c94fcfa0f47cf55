/*
 * Keeps a clock in seconds that is set from the server's answer, or from the saved pair of server
 * and device times, and moved on by Update. PingServer sends the query and OnAnswer picks the
 * source; the first answer, failed or not, makes the clock ready, and until then frame time is not
 * added. syncTimer_ holds the device time of the last sync, so that a later one can add what has
 * passed since. While the fake-time flag is set, Update sends no pings and the server's date is
 * not taken over.
 */
#include "store/timers/ServerTimer.h"

#include <cmath>

#include "core/Logger.h"
#include "platform/Preferences.h"
#include "store/DbDate.h"

namespace {
double SecondsOf(std::chrono::system_clock::time_point t) {
    return std::chrono::duration<double>(t.time_since_epoch()).count();
}
std::chrono::system_clock::time_point PointOf(double seconds) {
    return std::chrono::system_clock::time_point{
        std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double>(seconds))};
}
} // namespace

// alive_ is set before PingServer runs, because the answer can come within that call, as it does
// when there is no query.
ServerTimer::ServerTimer(platform::Preferences& prefs, DateQuery query, LocalClock localNow) :
    prefs_(prefs), query_(std::move(query)), localNow_(std::move(localNow)),
    alive_(std::make_shared<ServerTimer*>(this)) {
    Logger::Log(":: ServerTimerHandler :: Constructor");
    syncTimer_ = LocalSeconds();
    PingServer();
}

// An answer that already holds the shared pointer then finds null instead of a destroyed clock.
ServerTimer::~ServerTimer() { *alive_ = nullptr; }

double ServerTimer::LocalSeconds() const { return SecondsOf(localNow_()); }

ServerTimer::TimePoint ServerTimer::GetTime() const {
    if (!hasTime_) return TimePoint::min();
    // Frame times are floats: 50 frames of 0.02 s fall a hair short of 1 s.
    return TimePoint{std::chrono::seconds{static_cast<long long>(std::floor(time_ + 1e-5))}};
}

std::string ServerTimer::GetTimerString() const { return hasTime_ ? DbDate::FormatUtc(GetTime()) : std::string(); }

void ServerTimer::Update(float dt) {
    pingTimer_ += dt;
    if (pingTimer_ >= PING_DURATION_IN_SECONDS && shouldPingToServer_ && !pausePing_ && !IsFakeTimerApplied())
        PingServer();
    IncrementTimer(dt, false);
}

void ServerTimer::PingServer() {
    Logger::Log(":: ServerTimerHandler :: Ping to server for fetching time");
    pingTimer_ = 0.0;
    // OnAnswer sets it again, so Update does not repeat a query that is still unanswered.
    shouldPingToServer_ = false;
    // Skipped on the first ping: saving now would overwrite the device time of the last run, from
    // which CheckLocalTimer works out how long the game was closed.
    if (isReady_) SaveLastSyncTimer();
    std::weak_ptr<ServerTimer*> alive = alive_;
    Answer answer = [alive](bool ok, const std::string& date) {
        if (auto self = alive.lock(); self && *self) (*self)->OnAnswer(ok, date);
    };
    if (query_)
        query_(std::move(answer));
    else
        answer(false, "");
}

void ServerTimer::OnAnswer(bool ok, const std::string& date) {
    Logger::Log(std::string(":: ServerTimerHandler :: Ping recieved from the server :: Succeeded : ") +
                (ok ? "True" : "False") + ":: Server time :" + date);
    const bool fake = IsFakeTimerApplied();
    if (ok && !fake) {
        if (const auto parsed = DbDate::ParseUtc(date))
            Init(std::chrono::time_point_cast<std::chrono::seconds>(*parsed));
        else
            CheckLocalTimer(true);
    } else if (!isReady_) {
        // Only before the first answer; a clock that is already running goes on by frame time when
        // a query fails.
        CheckLocalTimer(false);
    }
    shouldPingToServer_ = true;
    isReady_ = true;
}

void ServerTimer::Init(TimePoint time) {
    hasTime_ = true;
    time_ = static_cast<double>(time.time_since_epoch().count());
    Logger::Log(":: ServerTimerHandler :: Init New Time : " + GetTimerString());
    syncTimer_ = LocalSeconds();
    prefs_.SetString(SERVER_TIME_PREF_KEY, GetTimerString());
    prefs_.SetString(SYNC_TIME_PREF_KEY, DbDate::FormatUtc(PointOf(syncTimer_)));
}

void ServerTimer::CheckLocalTimer(bool saveSync) {
    Logger::Log(":: ServerTimerHandler :: fetching local time");
    // With saveSync false, a saved server time of 10:00:00 and device time of 10:00:05, read when
    // the device shows 11:00:05, give 3600 s elapsed and a clock of 11:00:00. A missing or
    // unreadable value is replaced by the device time.
    auto read = [&](const char* key) {
        if (!prefs_.HasKey(key)) return LocalSeconds();
        const auto parsed = DbDate::ParseUtc(prefs_.GetString(key));
        return parsed ? SecondsOf(*parsed) : LocalSeconds();
    };
    hasTime_ = true;
    time_ = read(SERVER_TIME_PREF_KEY);
    syncTimer_ = read(SYNC_TIME_PREF_KEY);
    if (saveSync) SaveLastSyncTimer();
    // Forced because isReady_ is still false at the first answer, and IncrementTimer would
    // otherwise add nothing.
    TrySyncTimer(true);
}

void ServerTimer::TrySyncTimer(bool forced) {
    const double now = LocalSeconds();
    const double elapsed = now - syncTimer_;
    Logger::Log(":: ServerTimerHandler :: Sync after seconds :: " + std::to_string(elapsed));
    IncrementTimer(elapsed, forced);
    // Moved up so that the next sync does not add the same span again.
    syncTimer_ = now;
}

void ServerTimer::IncrementTimer(double seconds, bool forced) {
    if (!isReady_ && !forced) return;
    time_ += seconds;
}

void ServerTimer::SaveLastSyncTimer() {
    syncTimer_ = LocalSeconds();
    const std::string sync = DbDate::FormatUtc(PointOf(syncTimer_));
    if (hasTime_) prefs_.SetString(SERVER_TIME_PREF_KEY, GetTimerString());
    prefs_.SetString(SYNC_TIME_PREF_KEY, sync);
    prefs_.Save();
    Logger::Log(":: ServerTimerHandler :: Last sync time : " + sync);
}

void ServerTimer::StopPing() {
    if (pausePing_) return;
    pausePing_ = true;
    Logger::Log(":: ServerTimerHandler :: Ping to server Stopped");
    SaveLastSyncTimer();
}

void ServerTimer::ResumePing() {
    if (!pausePing_) return;
    pausePing_ = false;
    Logger::Log(":: ServerTimerHandler :: Ping to server resumed");
    TrySyncTimer(false);
}

bool ServerTimer::IsFakeTimerApplied() const { return prefs_.GetInt(IS_FAKE_TIMER_PREF_KEY, 0) == 1; }

void ServerTimer::SetIsFakeTimerApplied(bool applied) { prefs_.SetInt(IS_FAKE_TIMER_PREF_KEY, applied ? 1 : 0); }

void ServerTimer::ApplyFakeTimer(int year, int month, int day, int hour, int minute, int second) {
    using namespace std::chrono;
    const sys_days date{std::chrono::year{year} / month / day};
    const double wanted =
        static_cast<double>((date + hours{hour} + minutes{minute} + seconds{second}).time_since_epoch().count());
    // A clock within 5 s of the wanted time is left alone and the flag is not touched: for a
    // wanted 12:00:00, 12:00:04 stays and 12:00:06 is replaced.
    if (hasTime_ && std::abs(wanted - time_) <= 5.0) return;
    shouldPingToServer_ = false;
    SetIsFakeTimerApplied(true);
    hasTime_ = true;
    time_ = wanted;
}

void ServerTimer::ResetToActualServerTime() {
    // A full counter makes the next Update ping at once unless pinging is paused; until the answer
    // the clock runs on from the fake time.
    pingTimer_ = PING_DURATION_IN_SECONDS;
    shouldPingToServer_ = true;
    SetIsFakeTimerApplied(false);
}
