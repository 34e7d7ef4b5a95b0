/*
 * Checks the part of a section above a horizontal cut. CompressionZone takes its outline from the
 * global WorkPolygon and its bars from the global MemberSection, so both must be filled before the
 * call; count, area and centroid come back through reference arguments.
 */
#include "engineering/design/compression_zone.h"

#include <gtest/gtest.h>

#include "common/geometry/work_polygon.h"
#include "engineering/design/member_section_state.h"

namespace {

using engineering::CompressionZone;

// The 30 x 50 rectangle about the origin, closed, in either direction.
void Rectangle(bool clockwise) {
    common::WorkPolygon = common::WorkPolygonState{};
    const float x[] = {-15, -15, 15, 15, -15};
    const float y[] = {-25, 25, 25, -25, -25};
    for (int i = 0; i < 5; ++i) {
        // Reading the points backwards reverses the direction; the outline stays closed because
        // its first and last points coincide.
        const int k = clockwise ? i : 4 - i;
        common::WorkPolygon.WorkPolygonX[i + 1] = x[k];
        common::WorkPolygon.WorkPolygonY[i + 1] = y[k];
    }
    common::WorkPolygon.WorkPolygonCount = 5;
}

TEST(CompressionZone, CutsTheRectangle) {
    // A cut at 15 leaves a strip 10 high: 30 x 10 = 300 with its centroid at 20. A cut above the
    // top at 25 must give zeros.
    struct Case {
        double cut, area, centroid;
    } cases[] = {{30, 0, 0}, {-30, 1500, 0}, {0, 750, 12.5}, {15, 300, 20}, {-25, 1500, 0}};
    for (bool cw : {true, false}) {
        for (const Case& c : cases) {
            Rectangle(cw);
            engineering::MemberSection = engineering::MemberSectionState{};
            // Starting at -1 proves that the zeros are written by the call.
            std::int32_t count = -1;
            double area = -1, yc = -1;
            CompressionZone(c.cut, count, area, yc);
            EXPECT_NEAR(area, c.area, 1e-9) << c.cut << " " << cw;
            EXPECT_NEAR(yc, c.centroid, 1e-9) << c.cut << " " << cw;
            if (c.cut > 25) {
                EXPECT_EQ(count, 1);
            }
        }
    }
}

TEST(CompressionZone, CopiesTheBarLevels) {
    Rectangle(true);
    auto& s = engineering::MemberSection;
    s = engineering::MemberSectionState{};
    s.SectionBarCount = 2;
    s.SectionBars[1].Y = 21;
    s.SectionBars[2].Y = -21;
    std::int32_t count = 0;
    double area = 0, yc = 0;
    CompressionZone(0, count, area, yc);
    EXPECT_EQ(s.SectionBars[1].LeverSourceY, 21);
    EXPECT_EQ(s.SectionBars[2].LeverSourceY, -21);
}

}  // namespace
