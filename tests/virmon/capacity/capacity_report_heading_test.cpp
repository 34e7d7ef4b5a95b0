// The rules of the capacity report's heading and schedules worked by hand:
// the exceedance percentage of the spectrum multiplier at its limits, the
// number of cores of the knowledge levels, the bar texts and steel areas of
// the column schedule and the standard-bar class of a bar line.

#include <gtest/gtest.h>

#include <string>

#include "common/helpers/language_state.h"
#include "virmon/capacity/capacity_report_heading.h"
#include "virmon/capacity/column_capacity_schedule.h"

namespace virmon {
namespace {

TEST(CapacityReportHeading, TheSpectrumMultiplierGivesItsExceedancePercentage) {
    struct Case {
        float m;
        const char* percent;
    };
    for (const Case c : {Case{1.4f, "10"}, Case{1.41f, "2"}, Case{0.6f, "10"}, Case{0.59f, "50"}, Case{1.0f, "10"}})
        EXPECT_STREQ(ExceedancePercent(c.m), c.percent) << c.m;
}

TEST(CapacityReportHeading, TheCoresOfAKnowledgeLevelAreAtLeastNineAndThreeAStorey) {
    // 3000 / 400 = 7.5 rounds to 8, raised to 9, then to 3 × 5.
    EXPECT_EQ(CoreCount(3000, 0.9, 5), 15);
    EXPECT_EQ(CoreCount(3000, 0.9, 2), 9);
    // Comprehensive: 3000 / 200 = 15; 2500 / 200 = 12.5 rounds to 12.
    EXPECT_EQ(CoreCount(3000, 1.0, 2), 15);
    EXPECT_EQ(CoreCount(2500, 1.0, 2), 12);
    EXPECT_EQ(CoreCount(12000, 0.9, 2), 30);
}

TEST(ColumnCapacitySchedule, BarTextsAndAreas) {
    common::Language.EnglishFlag = 1;
    double area = 0;
    const std::string text = RectangularBarText(3, 16, 2, 12, true, 1.0, area);
    EXPECT_EQ(text, "2\xD7" "3\xF8" "16 + 2\xD7" "2\xF8" "12 (web)  ");
    EXPECT_EQ(text.size(), 23u);
    EXPECT_NEAR(area, (3 * 256 + 2 * 144) * 2 * 0.00785, 1e-9);
    EXPECT_NEAR(area, 16.58, 0.005);
    // An existing column of a retrofit project with 30 % of its bars missing.
    RectangularBarText(3, 16, 2, 12, true, 0.7, area);
    EXPECT_NEAR(area, 16.5792 * 0.7, 1e-4);
    // No web bars: the main group alone; a circular column shows no web bars.
    EXPECT_EQ(RectangularBarText(3, 16, 0, 0, true, 1.0, area), "2\xD7" "3\xF8" "16");
    EXPECT_EQ(RectangularBarText(12, 20, 4, 12, false, 1.0, area), "12\xF8" "20");
    EXPECT_NEAR(area, 12 * 400 * 0.00785, 1e-9);
    common::Language = common::LanguageState{};
}

TEST(ColumnCapacitySchedule, ABarLineTakesItsStandardClass) {
    EXPECT_EQ(BarClassOf(13), 4);  // 4.5 rounds to the even 4: the 12 mm class
    EXPECT_EQ(BarClassOf(16), 6);
    EXPECT_EQ(BarClassOf(0), 4);   // a line without a diameter counts as 12 mm
    EXPECT_EQ(BarClassOf(15), 6);  // 5.5 rounds to 6
}

}  // namespace
}  // namespace virmon
