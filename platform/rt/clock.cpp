/*
 * Reads the system's clocks and converts between Unix seconds, local calendar fields and date
 * text. The monotonic readings serve durations; the others follow the wall clock and the local
 * time zone, and change when either is set.
 */
#include "platform/rt/clock.h"

#include <chrono>
#include <ctime>

namespace rt {

namespace {

// The C library counts years from 1900 and months from 0, so 124 and 0 become 2024 and 1.
DateTime FromTm(const std::tm& t) {
    return DateTime{t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec};
}

// Writes the last two decimal digits of a value that is not negative: 7 gives "07".
void TwoDigits(std::string& out, int v) {
    out.push_back(static_cast<char>('0' + (v / 10) % 10));
    out.push_back(static_cast<char>('0' + v % 10));
}

}  // namespace

double MonotonicSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

double CoarseMonotonicSeconds() {
#ifdef CLOCK_MONOTONIC_COARSE
    // steady_clock is CLOCK_MONOTONIC: the coarse clock counts from the
    // same point.
    timespec t{};
    if (clock_gettime(CLOCK_MONOTONIC_COARSE, &t) == 0) return static_cast<double>(t.tv_sec) + t.tv_nsec * 1e-9;
#endif
    return MonotonicSeconds();
}

double Timer() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t secs = system_clock::to_time_t(now);
    std::tm t{};
    localtime_r(&secs, &t);
    // The conversion to time_t may round up on some libraries, which would make the fraction
    // negative; it then counts as 0. At 13:05:30.25 the result is 46800 + 300 + 30 + 0.25 =
    // 47130.25.
    const double frac = duration<double>(now - system_clock::from_time_t(secs)).count();
    return t.tm_hour * 3600.0 + t.tm_min * 60.0 + t.tm_sec + (frac > 0 ? frac : 0.0);
}

DateTime Now() {
    const std::time_t secs = std::time(nullptr);
    std::tm t{};
    localtime_r(&secs, &t);
    return FromTm(t);
}

DateTime LocalDateTime(std::int64_t unixSeconds) {
    const std::time_t secs = static_cast<std::time_t>(unixSeconds);
    std::tm t{};
    localtime_r(&secs, &t);
    return FromTm(t);
}

std::int64_t UnixSeconds(const DateTime& local) {
    std::tm t{};
    t.tm_year = local.year - 1900;
    t.tm_mon = local.month - 1;
    t.tm_mday = local.day;
    t.tm_hour = local.hour;
    t.tm_min = local.minute;
    t.tm_sec = local.second;
    // A negative value makes mktime work out itself whether summer time applies on that date. It
    // also carries fields out of range, so month 13 becomes January of the next year.
    t.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&t));
}

// The year is written as two single digits and a pair: 7 March 2024 gives "2", "0" and "24" after
// "07-03-".
std::string DateText(const DateTime& d) {
    std::string out;
    out.reserve(10);
    TwoDigits(out, d.day);
    out.push_back('-');
    TwoDigits(out, d.month);
    out.push_back('-');
    const int y = d.year;
    out.push_back(static_cast<char>('0' + (y / 1000) % 10));
    out.push_back(static_cast<char>('0' + (y / 100) % 10));
    TwoDigits(out, y % 100);
    return out;
}

std::string TodayText() { return DateText(Now()); }

}  // namespace rt
