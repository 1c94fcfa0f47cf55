/*
 * Converts between system clock times and the fixed text form stored in the database. Parsing
 * takes the text as UTC; formatting offers UTC and local time through one shared helper. The
 * zero-padded fields run from year to second, so for four-digit years comparing the texts also
 * compares the times.
 */
#include "store/DbDate.h"

#include <cstdio>
#include <ctime>

namespace {

// tm counts years from 1900 and months from 0: 119 and 0 print as "2019-01".
std::string Format(const std::tm& tm, bool withTime) {
    char buffer[64];
    if (withTime)
        std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", tm.tm_year + 1900, tm.tm_mon + 1,
                      tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec);
    else
        std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
    return buffer;
}

std::tm Local(DbDate::Clock::time_point time) {
    const std::time_t t = DbDate::Clock::to_time_t(time);
    std::tm tm{};
    localtime_r(&t, &tm);
    return tm;
}

} // namespace

// The trailing %c catches extra text: "2019-01-01 00:00:00Z" yields seven fields, not six, and is
// refused.
std::optional<DbDate::Clock::time_point> DbDate::ParseUtc(std::string_view text) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    char tail = 0;
    const std::string copy(text);
    if (std::sscanf(copy.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &s, &tail) != 6)
        return std::nullopt;
    using namespace std::chrono;
    const year_month_day day{year{y}, month{static_cast<unsigned>(mo)}, std::chrono::day{static_cast<unsigned>(d)}};
    // Without these checks chrono would carry over, turning hour 25 into 01:00 of the next day.
    if (!day.ok() || h > 23 || mi > 59 || s > 59 || h < 0 || mi < 0 || s < 0) return std::nullopt;
    return sys_days{day} + hours{h} + minutes{mi} + seconds{s};
}

std::string DbDate::FormatUtc(Clock::time_point time) {
    const std::time_t t = Clock::to_time_t(time);
    std::tm tm{};
    gmtime_r(&t, &tm);
    return Format(tm, true);
}

std::string DbDate::FormatLocal(Clock::time_point time) { return Format(Local(time), true); }

std::string DbDate::LocalDay(Clock::time_point time) { return Format(Local(time), false); }
