#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <string>

#include "platform/rt/clock.h"
#include "support/environment.h"

namespace {

// Runs the test body in a fixed time zone and restores the previous one.
class TimeZone {
public:
    explicit TimeZone(const char* tz) {
        const char* old = std::getenv("TZ");
        had_ = old != nullptr;
        if (had_) old_ = old;
        testing_support::SetEnvironment("TZ", tz);
        tzset();
    }
    ~TimeZone() {
        if (had_)
            testing_support::SetEnvironment("TZ", old_.c_str());
        else
            testing_support::ClearEnvironment("TZ");
        tzset();
    }

private:
    bool had_ = false;
    std::string old_;
};

}  // namespace

TEST(Clock, DateTextIsDayMonthYearWithFixedWidths) {
    EXPECT_EQ(rt::DateText({2024, 3, 7, 0, 0, 0}), "07-03-2024");
    EXPECT_EQ(rt::DateText({1999, 12, 31, 23, 59, 59}), "31-12-1999");
    EXPECT_EQ(rt::DateText({987, 1, 1, 0, 0, 0}), "01-01-0987");
}

TEST(Clock, LocalDateTimeOfFileTimes) {
    TimeZone tz("UTC0");
    EXPECT_EQ(rt::LocalDateTime(0), (rt::DateTime{1970, 1, 1, 0, 0, 0}));
    // 2005-11-15 12:34:56 UTC
    EXPECT_EQ(rt::LocalDateTime(1132058096), (rt::DateTime{2005, 11, 15, 12, 34, 56}));
    EXPECT_EQ(rt::UnixSeconds({2005, 11, 15, 12, 34, 56}), 1132058096);
    // Beyond 2038.
    EXPECT_EQ(rt::UnixSeconds(rt::LocalDateTime(4102444800LL)), 4102444800LL);
    EXPECT_EQ(rt::LocalDateTime(4102444800LL).year, 2100);
}

TEST(Clock, LocalTimeFollowsTheTimeZone) {
    TimeZone tz("EET-2EEST,M3.5.0/3,M10.5.0/4");
    EXPECT_EQ(rt::LocalDateTime(1132058096).hour, 14);  // winter time, UTC+2
    EXPECT_EQ(rt::LocalDateTime(1120000000).hour, 2);   // 2005-06-28 23:06:40 UTC, summer time UTC+3
    EXPECT_EQ(rt::LocalDateTime(1120000000).day, 29);
}

TEST(Clock, TimerAndMonotonicClock) {
    const double t = rt::Timer();
    EXPECT_GE(t, 0.0);
    EXPECT_LT(t, 86400.0);
    const rt::DateTime now = rt::Now();
    const double fromNow = now.hour * 3600.0 + now.minute * 60.0 + now.second;
    // The two readings are taken microseconds apart; allow for a midnight in between.
    EXPECT_TRUE(std::abs(t - fromNow) < 2.0 || std::abs(t - fromNow) > 86398.0) << t << " vs " << fromNow;

    const double a = rt::MonotonicSeconds();
    const double b = rt::MonotonicSeconds();
    EXPECT_GE(b, a);
}

// The coarse clock is the monotonic clock a tick behind at most (the waits it
// times are measured against readings of the fine one), never going back.
TEST(Clock, CoarseClockFollowsTheMonotonicClock) {
    double last = 0;
    for (int i = 0; i < 1000; ++i) {
        const double before = rt::MonotonicSeconds();
        const double coarse = rt::CoarseMonotonicSeconds();
        const double after = rt::MonotonicSeconds();
        ASSERT_LE(coarse, after);
        ASSERT_GT(coarse, before - 0.02);
        ASSERT_GE(coarse, last);
        last = coarse;
    }
}
