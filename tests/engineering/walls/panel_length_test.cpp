#include "engineering/walls/panel_length.h"

#include <gtest/gtest.h>

namespace engineering {
namespace {

// A panel's length is its axis length with both end extensions, whatever
// stands at its ends; worked by hand in m.
TEST(PanelLengthTest, TheAxisLengthWithBothEndExtensions) {
    struct Case {
        double axis, start, end, length;
    };
    const Case cases[] = {
        {5.0, 0.15, 0.15, 5.30},   // 0.15 + 5 + 0.15
        {5.0, 0.125, 0.20, 5.325}, // 0.125 + 5 + 0.20
        {4.0, 0.0, 0.0, 4.0},      // no extensions: the axis length
        {4.0, 0.10, 0.0, 4.10},    // one end only
    };
    for (const Case& c : cases) EXPECT_NEAR(PanelLength(c.axis, c.start, c.end), c.length, 1e-12) << c.axis << " " << c.start << " " << c.end;
}

}  // namespace
}  // namespace engineering
