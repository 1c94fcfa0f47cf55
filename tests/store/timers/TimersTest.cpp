/*
 * Checks the server-driven clock and the countdown timers that run on it, without network or real
 * waiting. Clocks keeps each date query until the test answers it and supplies a device time that
 * moves only when the test moves it; Advance plays frames. TimerWorld adds a GlobalTimer sharing
 * the same preferences, and its Start must run before timers can count, because they need a server
 * time.
 */
#include <gtest/gtest.h>

#include "platform/Preferences.h"
#include "store/DbDate.h"
#include "store/timers/GlobalTimer.h"
#include "store/timers/ServerTimer.h"
#include "support/TestSupport.h"

namespace {

using namespace std::chrono;
using TP = ServerTimer::TimePoint;

TP At(const char* text) { return time_point_cast<seconds>(*DbDate::ParseUtc(text)); }

// A server whose date answers the test decides, and a device clock it moves.
struct Clocks {
    platform::Preferences prefs;
    system_clock::time_point device = *DbDate::ParseUtc("2030-05-01 08:00:00");
    // Queries received but not yet answered; a test can leave them here to act as a slow server.
    std::vector<ServerTimer::Answer> pending;
    int queries = 0;

    // The timer's callbacks point back into this object, so it has to outlive the timers it makes.
    std::unique_ptr<ServerTimer> Make() {
        return std::make_unique<ServerTimer>(
            prefs,
            [this](ServerTimer::Answer answer) {
                ++queries;
                pending.push_back(std::move(answer));
            },
            [this] { return device; });
    }
    void Answer(bool ok, const std::string& date) {
        // The list is emptied before the callbacks run, since one of them may send a new query and
        // append to `pending` during the loop.
        auto waiting = std::move(pending);
        pending.clear();
        for (auto& a : waiting) a(ok, date);
    }
};

void Advance(ServerTimer& clock, GlobalTimer* timers, double seconds, float dt = 0.1f) {
    // The small margin keeps rounding in the summed steps from adding a frame: 1.0 second at 0.1
    // is ten frames.
    for (double t = 0; t < seconds - 1e-6; t += dt) {
        // The clock moves first, so the timers see this frame's time and not the previous one.
        clock.Update(dt);
        if (timers) timers->UpdateTimers(dt, clock.GetTime());
    }
}

TEST(ServerTimerTest, SetByTheAnswerAdvancedByFramesAndAsksEveryTenSeconds) {
    Clocks c;
    auto clock = c.Make();
    EXPECT_EQ(c.queries, 1);
    // The minimum time point means that no time is known yet.
    EXPECT_EQ(clock->GetTime(), TP::min());
    Advance(*clock, nullptr, 1.0);
    EXPECT_EQ(clock->GetTime(), TP::min()) << "not ready: frames do not move it";
    c.Answer(true, "2030-01-01 12:00:00");
    Advance(*clock, nullptr, 2.0);
    EXPECT_EQ(clock->GetTimerString(), "2030-01-01 12:00:02");
    // Eleven seconds have now passed since the answer, enough for one more query. It is left
    // unanswered, which is why the next twenty seconds add none.
    Advance(*clock, nullptr, 9.0);
    EXPECT_EQ(c.queries, 2);
    Advance(*clock, nullptr, 20.0);
    EXPECT_EQ(c.queries, 2) << "no second query while one is out";
}

TEST(ServerTimerTest, AFailedAnswerKeepsThePingGoingAndFallsBackToTheSavedClock) {
    Clocks c;
    {
        auto clock = c.Make();
        c.Answer(true, "2030-01-01 12:00:00");
        Advance(*clock, nullptr, 10.0); // the ping on the hundredth frame saves the clock
        EXPECT_EQ(c.prefs.GetString(ServerTimer::SERVER_TIME_PREF_KEY), "2030-01-01 12:00:09");
        Advance(*clock, nullptr, 3.0);
        EXPECT_EQ(c.prefs.GetString(ServerTimer::SERVER_TIME_PREF_KEY), "2030-01-01 12:00:09")
            << "not stored every frame";
    }
    // Restart an hour later, offline: the saved clock plus the device time since.
    c.pending.clear();
    // Only the device clock moves between the two runs: the saved 12:00:09 plus one hour gives
    // 13:00:09.
    c.device += hours(1);
    auto clock = c.Make();
    c.Answer(false, "");
    EXPECT_EQ(clock->GetTimerString(), "2030-01-01 13:00:09");
    Advance(*clock, nullptr, 10.0);
    // Two queries come from the first clock, one from the construction of the second and one from
    // its ping after ten seconds.
    EXPECT_EQ(c.queries, 4) << "asks again after a failure";
}

TEST(ServerTimerTest, PauseAndResumeAddTheTimeAwayAndFakeTimesNearTheClockAreIgnored) {
    Clocks c;
    auto clock = c.Make();
    c.Answer(true, "2030-01-01 12:00:00");
    clock->StopPing();
    c.device += seconds(120);
    clock->ResumePing();
    EXPECT_EQ(clock->GetTimerString(), "2030-01-01 12:02:00");
    // Four seconds ahead of the clock's 12:02:00 is too close to count as a fake time.
    clock->ApplyFakeTimer(2030, 1, 1, 12, 2, 4);
    EXPECT_FALSE(clock->IsFakeTimerApplied());
    clock->ApplyFakeTimer(2031, 6, 1, 0, 0, 0);
    EXPECT_TRUE(clock->IsFakeTimerApplied());
    // A server answer does not displace an applied fake time.
    c.Answer(true, "2030-01-01 12:05:00");
    EXPECT_EQ(clock->GetTimerString(), "2031-06-01 00:00:00");
    clock->ResetToActualServerTime();
    // The last Answer emptied `pending`, so a new query has to be out by the end of this frame for
    // the next answer to reach the clock.
    Advance(*clock, nullptr, 0.1);
    c.Answer(true, "2030-01-01 12:05:00");
    EXPECT_EQ(clock->GetTimerString(), "2030-01-01 12:05:00");
}

struct TimerWorld : Clocks {
    // Base members are initialised before this one, so Make can already use the preferences and
    // the device time.
    std::unique_ptr<ServerTimer> clock = Make();
    std::unique_ptr<GlobalTimer> timers = std::make_unique<GlobalTimer>(prefs);
    void Start(const char* date) {
        Answer(true, date);
        // One frame passes the fresh server time on to the timers.
        Advance(*clock, timers.get(), 0.1);
    }
};

TEST(GlobalTimerTest, RegisteringBeforeTheClockSavesOnlyTheCallback) {
    TimerWorld w;
    testsupport::LogCapture log;
    w.timers->RegisterTimer(
        "cooldown_timer_key", [](const std::string&) {}, 1, 0, 0);
    EXPECT_FALSE(w.timers->DoesTimerExistWithKey("cooldown_timer_key"));
    EXPECT_TRUE(w.timers->DoesTimerCallbackExist("cooldown_timer_key"));
    // The message appears here although no timer is stored, so it does not prove that one exists.
    EXPECT_TRUE(log.Contains("Timer Already exists with key : cooldown_timer_key"));
}

TEST(GlobalTimerTest, ShowsHoursWithoutDaysAndKeepsTheFirstRegistration) {
    TimerWorld w;
    w.Start("2030-01-01 12:00:00");
    int first = 0, second = 0;
    // 25 hours are shown as 01 because whole days are dropped; one second later the text is
    // 01:59:58.
    w.timers->RegisterTimer(
        "k", [&](const std::string&) { ++first; }, 25, 59, 59);
    w.timers->RegisterTimer(
        "k", [&](const std::string&) { ++second; }, 0, 0, 1);
    Advance(*w.clock, w.timers.get(), 1.0);
    EXPECT_EQ(w.timers->GetTimer("k"), "01:59:58");
    EXPECT_EQ(w.timers->GetTimer("none"), "00:00:00");
    // Four seconds in all, well past the one second of the second registration, so that one was
    // ignored.
    Advance(*w.clock, w.timers.get(), 3.0);
    EXPECT_EQ(first + second, 0);
}

// A day change seen while the game runs ends a day timer once, at midnight.
TEST(GlobalTimerTest, DayTimerEndsOnceAtTheNextServerDay) {
    TimerWorld w;
    w.Start("2030-01-01 23:59:57");
    std::vector<std::string> endedAt;
    // A named std::function, because the callback has to pass itself on when it registers again.
    std::function<void(const std::string&)> onEnd = [&](const std::string& key) {
        endedAt.push_back(w.clock->GetTimerString());
        w.timers->RegisterTimerForDayChanged(key, onEnd);
    };
    w.timers->RegisterTimerForDayChanged("daily_rewards_timer", onEnd);
    // Six seconds from 23:59:57 cross midnight and leave about three seconds for a wrong second
    // ending to show up.
    Advance(*w.clock, w.timers.get(), 6.0);
    ASSERT_EQ(endedAt.size(), 1u);
    EXPECT_EQ(endedAt[0].substr(0, 10), "2030-01-02");
    EXPECT_TRUE(w.timers->DoesTimerExistWithKey("daily_rewards_timer"));
    // Registering from inside the callback aims at the following midnight, not at the one just
    // reached.
    EXPECT_NE(w.prefs.GetString(GlobalTimer::GLOBAL_TIME_PREF_KEY).find("2030-01-03 00:00:00"), std::string::npos);
}

TEST(GlobalTimerTest, SavedTimersSurviveARestartAndEndOnceTheirOwnerRegisters) {
    TimerWorld w;
    w.Start("2030-01-01 12:00:00");
    w.timers->RegisterTimer("task_day_timer", {}, 0, 0, 3);
    Advance(*w.clock, w.timers.get(), 2.0);
    const std::string shown = w.timers->GetTimer("task_day_timer");
    EXPECT_NE(shown, "00:00:00");
    Advance(*w.clock, w.timers.get(), 5.0);
    EXPECT_TRUE(w.timers->DoesTimerExistWithKey("task_day_timer")) << "no callback yet: it waits";

    // A second GlobalTimer on the same preferences stands for the next start of the game.
    GlobalTimer restarted(w.prefs);
    ASSERT_TRUE(restarted.DoesTimerExistWithKey("task_day_timer"));
    int ended = 0;
    // This attaches a callback to the saved timer without restarting its three seconds, so a
    // single update ends it.
    restarted.RegisterTimer(
        "task_day_timer", [&](const std::string&) { ++ended; }, 0, 0, 3);
    restarted.UpdateTimers(1.0f, w.clock->GetTime());
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(restarted.DoesTimerExistWithKey("task_day_timer"));
}

} // namespace
