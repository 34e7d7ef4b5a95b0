#pragma once
// Clocks and calendar dates.

#include <cstdint>
#include <string>

namespace rt {

// Seconds from an arbitrary fixed point, never going back; for waits and
// elapsed-time tests.
double MonotonicSeconds();

// The same clock as the system's tick last left it (up to a few
// milliseconds behind, and a tenth of the cost to read): for a display
// that is asked thousands of times a second whether to show itself again.
double CoarseMonotonicSeconds();

// Seconds since local midnight, with fractions (jumps back to 0 at midnight;
// use MonotonicSeconds for durations).
double Timer();

// A local calendar date and time.
struct DateTime {
    int year = 0;    // e.g. 2024
    int month = 0;   // 1..12
    int day = 0;     // 1..31
    int hour = 0;    // 0..23
    int minute = 0;  // 0..59
    int second = 0;  // 0..59

    friend bool operator==(const DateTime&, const DateTime&) = default;
};

// The local date and time now.
DateTime Now();

// Local date and time of a moment given in seconds since 1970-01-01 UTC
// (file times), and back (the inverse for valid local times).
DateTime LocalDateTime(std::int64_t unixSeconds);
std::int64_t UnixSeconds(const DateTime& local);

// "dd-mm-yyyy" (day and month with two digits, the year with four).
std::string DateText(const DateTime& d);

// DateText(Now()).
std::string TodayText();

}  // namespace rt
