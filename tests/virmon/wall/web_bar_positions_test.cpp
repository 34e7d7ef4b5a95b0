// The web bars of a straight panel between the web's two ends (0 and 100
// pixels here, cover 5): the gaps and insets by the end columns, the end
// zones and the panel-base option.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "virmon/wall/panel_reinforcement_drawing.h"

namespace virmon {
namespace {

TEST(WebBarPositions, GapsAndInsetsByTheEndsAndTheOption) {
    const struct {
        std::string name;
        int count;
        bool zone, startColumn, endColumn;
        int option;
        std::vector<double> xs;
    } cases[] = {
        // No end columns, option 0: three gaps, the first and last bars at the cover.
        {"no columns, option 0", 4, false, false, false, 0, {5, 35, 65, 95}},
        // Option 1: four bars in five equal gaps.
        {"no columns, option 1", 4, false, false, false, 1, {20, 40, 60, 80}},
        // Columns at both ends take the insets away, even with end zones.
        {"two columns, end zones", 4, true, true, true, 0, {20, 40, 60, 80}},
        {"start column only", 4, true, true, false, 0, {23.75, 47.5, 71.25, 95}},
        // Option 1 with end zones: the cover at both ends, five gaps.
        {"option 1, end zones", 4, true, true, true, 1, {23, 41, 59, 77}},
        // One bar: two gaps, the ends are not treated apart.
        {"one bar", 1, true, true, true, 0, {50}},
    };
    for (const auto& c : cases) {
        const std::vector<double> xs = WebBarPositions(0, 100, c.count, c.zone, 5, c.startColumn, c.endColumn, c.option);
        ASSERT_EQ(xs.size(), c.xs.size()) << c.name;
        for (std::size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], c.xs[i], 1e-9) << c.name << " bar " << i;
    }
}

// The web bars' colour slot is half the diameter less 4 rounded to the
// nearest whole number (halves to the even one), where the end-zone and
// section bars take its whole part: 11 mm is 1.5 -> 2 (the 12 mm slot, not
// the 10 mm one), 13 mm is 2.5 -> 2, 15 mm is 3.5 -> 4; 9 mm is 0.5 -> 0.
TEST(WebBarColourSlot, HalfTheDiameterLessFourRounded) {
    const struct {
        double diameter;
        int slot;
    } cases[] = {{8, 0}, {9, 0}, {10, 1}, {11, 2}, {12, 2}, {13, 2}, {14, 3}, {15, 4}, {32, 12}, {49, 20}, {52, 0}};
    for (const auto& c : cases) EXPECT_EQ(WebBarColourSlot(c.diameter), c.slot) << c.diameter << " mm";
}

}  // namespace
}  // namespace virmon
