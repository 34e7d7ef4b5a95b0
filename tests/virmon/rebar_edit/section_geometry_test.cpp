// Cover polygon, facing sides, web lines and wall end zones of column and
// wall sections.

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "common/geometry/work_polygon.h"
#include "virmon/rebar_edit/section_geometry.h"

namespace virmon {
namespace {

// Puts the closed outline (clockwise, y up) into the work polygon.
void Outline(const std::vector<std::pair<float, float>>& points) {
    common::WorkPolygon = common::WorkPolygonState{};
    common::WorkPolygonState& w = common::WorkPolygon;
    int i = 0;
    for (const auto& [x, y] : points) {
        ++i;
        w.WorkPolygonX[i] = x;
        w.WorkPolygonY[i] = y;
    }
    w.WorkPolygonX[i + 1] = points[0].first;
    w.WorkPolygonY[i + 1] = points[0].second;
    w.WorkPolygonCount = i + 1;
}

class SectionGeometryTest : public ::testing::Test {
protected:
    void SetUp() override { SectionGeometry = SectionGeometryState{}; }
    static const SectionSideRecord& Side(int i) { return SectionGeometry.SectionSides[i]; }
    static void ExpectLine(int i, float x1, float y1, float x2, float y2) {
        EXPECT_NEAR(Side(i).FirstX, x1, 1e-3) << "record " << i;
        EXPECT_NEAR(Side(i).FirstY, y1, 1e-3) << "record " << i;
        EXPECT_NEAR(Side(i).SecondX, x2, 1e-3) << "record " << i;
        EXPECT_NEAR(Side(i).SecondY, y2, 1e-3) << "record " << i;
    }
};

TEST_F(SectionGeometryTest, SquareColumnHasACoverSquareAndNoPairs) {
    Outline({{-20, -20}, {-20, 20}, {20, 20}, {20, -20}});
    SectionGeometryInput in;
    in.Cover = 3;
    in.WallEndZoneOption = 1;
    ColumnSectionGeometry(in);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_NEAR(std::fabs(SectionGeometry.CoverPolygonX[i]), 17, 1e-4);
        EXPECT_NEAR(std::fabs(SectionGeometry.CoverPolygonY[i]), 17, 1e-4);
        EXPECT_NEAR(Side(i).SideLength, 34, 1e-4);
        EXPECT_EQ(Side(i).OppositeSide, 0) << i;
        EXPECT_EQ(Side(i).SkipSecondBar, 1);
    }
    EXPECT_EQ(Side(0).OppositeSide, 0);
    EXPECT_EQ(Side(0).ZoneGroup, 0);
    EXPECT_EQ(Side(0).SideNumber, 4);
    // Side 1 runs from cover vertex 1 to cover vertex 0 (= 4).
    ExpectLine(1, -17, -17, 17, -17);
}

// An L-shaped wall: a leg of 300 along x and one of 200 along y, both 25
// thick, within the critical height (factors 2 and 0.2), cover 3.
class LWallTest : public SectionGeometryTest {
protected:
    void SetUp() override {
        SectionGeometryTest::SetUp();
        Outline({{0, 0}, {0, 200}, {25, 200}, {25, 25}, {300, 25}, {300, 0}});
        in.WallDirection = 1;
        in.Cover = 3;
        in.ColumnCover = 3;
        in.WallEndZoneOption = 1;
        in.ThicknessFactor = 2;
        in.LengthFactor = 0.2f;
        in.CriticalThicknessFactor = 2;
    }
    SectionGeometryInput in;
};

TEST_F(LWallTest, LegFacesPairAndWebLinesReachTheOtherLeg) {
    in.WallEndZoneOption = 0;
    ColumnSectionGeometry(in);
    const int opposite[7] = {0, 5, 4, 0, 2, 1, 0};
    for (int j = 1; j <= 6; ++j) EXPECT_EQ(Side(j).OppositeSide, opposite[j]) << "side " << j;
    EXPECT_NEAR(Side(1).LegGap, 19, 1e-4);
    EXPECT_NEAR(Side(4).LegGap, 19, 1e-4);
    // The inner face of the y leg runs on to the outer face of the x leg.
    EXPECT_EQ(Side(4).WebSide1, 1);
    EXPECT_EQ(Side(4).WebSide2, 3);
    EXPECT_NEAR(Side(4).WebY[1], 3, 1e-3);
    EXPECT_EQ(Side(5).WebSide1, 6);
    EXPECT_EQ(Side(5).WebSide2, 2);
    EXPECT_NEAR(Side(5).WebX[2], 3, 1e-3);
    // No end zones with the option off.
    EXPECT_EQ(Side(0).SideNumber, 6);
    EXPECT_EQ(Side(0).OppositeSide, 0);
}

TEST_F(LWallTest, EndZonesAtBothLegEndsAndTheCorner) {
    ColumnSectionGeometry(in);
    EXPECT_EQ(Side(0).OppositeSide, 6);  // added records
    EXPECT_EQ(Side(0).ZoneGroup, 3);
    EXPECT_EQ(Side(0).SideNumber, 12);
    const int endMark[7] = {0, 2, 1, 1, 0, 1, 1};
    for (int j = 1; j <= 6; ++j) EXPECT_EQ(Side(j).EndMark, endMark[j]) << "side " << j;

    struct Zone {
        int record, number, group;
        float x1, y1, x2, y2, share;
    };
    for (const Zone z : {Zone{7, 102, 1, 3, 197, 3, 147, 50 / 137.5f}, Zone{8, 204, 1, 22, 147, 22, 197, 50 / 137.5f},
                         Zone{9, 105, 2, 297, 22, 238, 22, 59 / 155.5f}, Zone{10, 201, 2, 238, 3, 297, 3, 59 / 155.5f},
                         Zone{11, 101, 3, 3, 3, 62, 3, 59 / 155.5f}, Zone{12, 405, 3, 62, 22, 3, 22, 59 / 155.5f}}) {
        EXPECT_EQ(Side(z.record).SideNumber, z.number) << z.record;
        EXPECT_EQ(Side(z.record).ZoneGroup, z.group) << z.record;
        EXPECT_EQ(Side(z.record).ZoneLine, 1) << z.record;
        EXPECT_NEAR(Side(z.record).BarShare, z.share, 1e-5) << z.record;
        ExpectLine(z.record, z.x1, z.y1, z.x2, z.y2);
    }
    EXPECT_NEAR(Side(7).ZoneArea, 1250, 1e-3);
    EXPECT_NEAR(Side(9).ZoneArea, 1475, 1e-3);
    // The sides are shortened to where the zones end.
    ExpectLine(1, 62, 3, 238, 3);
    ExpectLine(2, 3, 147, 3, 3);
    ExpectLine(4, 22, 22, 22, 147);
    ExpectLine(5, 238, 22, 62, 22);
    EXPECT_EQ(Side(2).SkipFirstBar, 1);
    EXPECT_EQ(Side(4).SkipSecondBar, 1);
    // The end faces carry their zone's group, area and share of the bars.
    EXPECT_EQ(Side(3).ZoneGroup, 1);
    EXPECT_EQ(Side(3).SkipSecondBar, 0);
    EXPECT_NEAR(Side(3).BarShare, 37.5f / 137.5f, 1e-5);
    EXPECT_EQ(Side(6).ZoneGroup, 2);
    EXPECT_NEAR(Side(6).ZoneArea, 1475, 1e-3);
    // The corner zone lies along the longer outer face; the inner web side
    // joined at the corner gives its first bar to the zone.
    EXPECT_EQ(Side(11).ZonePart, 1);
    EXPECT_EQ(Side(11).SkipFirstBar, 0);  // corner with webs on both sides
    EXPECT_EQ(Side(4).ZoneAtFirst, 3);
}

TEST_F(LWallTest, AColumnSectionGetsNoZonesWhateverTheOption) {
    in.WallDirection = 0;
    in.WallEndZoneOption = 3;
    ColumnSectionGeometry(in);
    EXPECT_EQ(Side(0).OppositeSide, 0);
    EXPECT_EQ(Side(0).ZoneGroup, 0);
    EXPECT_EQ(Side(0).SideNumber, 6);
}

TEST(WallEndZoneFactorsTest, WithinAboveAndBetweenTheCriticalHeight) {
    const float levels[8] = {0, 3, 6, 9, 12, 15, 18, 21};
    struct Case {
        double base;
        bool known, between;
        int storey;
        float thickness;
    };
    for (const Case c : {Case{2, false, false, 1, 1}, Case{2, true, false, 1, 2}, Case{7, true, false, 3, 1},
                         Case{7, true, true, 4, 2 - 2 / 3.0f}, Case{7, true, true, 6, 1}}) {
        // Hcr 6 m: the first storey above it is k = 2 (levels up to 6 - 0.5 count).
        const EndZoneFactors f = WallEndZoneFactors(c.base, 6, c.known, c.between, 0, levels, 7, c.storey, 2, 0.2f, 1, 0.1f);
        EXPECT_NEAR(f.Thickness, c.thickness, 1e-5) << c.base << " " << c.storey;
    }
}

}  // namespace
}  // namespace virmon
