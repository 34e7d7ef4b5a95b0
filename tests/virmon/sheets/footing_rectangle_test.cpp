/*
 * Places a footing rectangle under one column at the crossing (10, 20) and checks where its sides
 * fall for rectangular, round and polygon columns. The fixture fills the shared model tables, and
 * each test changes a few fields before asking for the placement. The answer comes back in two
 * places: extents in cm from the reference point in the returned struct, and corners in metres in
 * the global WorkPolygon.
 */
#include "virmon/sheets/footing_rectangle.h"

#include <cmath>

#include <gtest/gtest.h>

#include "common/geometry/work_polygon.h"
#include "sheet_fixture.h"
#include "model/geometry/model_fields.h"
#include "model/project/foundation_fields.h"

using namespace model;

namespace {

using namespace model::sheetfields;
using namespace model::foundationfields;
using common::WorkPolygon;

class FootingRectangleTest : public testing::Test {
protected:
    void SetUp() override {
        sheettest::ResetSheetState();
        sheettest::SetXAxis(1, 0, 10);  // x = 10
        sheettest::SetYAxis(1, 0, 20);  // y = 20
        NodeAxis1(1) = 1001;
        NodeAxis2(1) = 2001;
        NodeKind(1) = 1;
        Width(1) = 40;
        Depth(1) = 60;
    }
    // Takes the sizes by value, so a size the call writes back is lost here; the polygon test
    // calls the function directly to see it.
    virmon::FootingPlacement Place(int alignX, int alignY, double w, double d) {
        return virmon::AlignedFootingRectangle(1, 1, 1, alignX, alignY, w, d);
    }
    void ExpectExtents(const virmon::FootingPlacement& p, double nx, double px, double ny, double py) {
        EXPECT_NEAR(p.ExtentNegX, nx, 1e-3);
        EXPECT_NEAR(p.ExtentPosX, px, 1e-3);
        EXPECT_NEAR(p.ExtentNegY, ny, 1e-3);
        EXPECT_NEAR(p.ExtentPosY, py, 1e-3);
    }
};

TEST_F(FootingRectangleTest, CentredFootingUnderARectangle) {
    const auto p = Place(0, 0, 200, 300);
    ExpectExtents(p, 100, 100, 150, 150);
    EXPECT_DOUBLE_EQ(p.RefX, 10);
    EXPECT_DOUBLE_EQ(p.RefY, 20);
    EXPECT_DOUBLE_EQ(p.C, 1);
    ASSERT_EQ(WorkPolygon.WorkPolygonCount, 5);
    // Half sizes of 1 m and 1.5 m about (10, 20) give x 9 to 11 and y 18.5 to 21.5. The fifth
    // point repeats the first to close the outline, and the table counts from 1.
    const double xs[] = {9, 9, 11, 11, 9}, ys[] = {18.5, 21.5, 21.5, 18.5, 18.5};
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(WorkPolygon.WorkPolygonX[i + 1], xs[i], 1e-5) << i;
        EXPECT_NEAR(WorkPolygon.WorkPolygonY[i + 1], ys[i], 1e-5) << i;
    }
}

TEST_F(FootingRectangleTest, AlignmentAgainstAnOffsetColumn) {
    NodeOffsetX(1) = -100;  // node 10 cm from the -x face, 30 cm from the +x face
    // The column spans -10 to +30 cm, centre +10. Mode 0 centres on it: 10 - 100 = -90 and 10 +
    // 100 = 110. Mode 1 lines up the +x faces, mode 2 the -x faces.
    ExpectExtents(Place(0, 0, 200, 300), 90, 110, 150, 150);
    ExpectExtents(Place(1, 0, 200, 300), 170, 30, 150, 150);
    ExpectExtents(Place(2, 0, 200, 300), 10, 190, 150, 150);
}

TEST_F(FootingRectangleTest, CircleIsPlacedAtItsShiftedCentre) {
    NodeKind(1) = 2;
    Width(1) = 50;
    NodeOffsetX(1) = 100;
    const auto p = Place(0, 0, 50, 50);
    // Here the offset of 100 mm moves the reference point itself, so the extents stay equal.
    EXPECT_NEAR(p.RefX, 10.1, 1e-9);
    ExpectExtents(p, 25, 25, 25, 25);
}

TEST_F(FootingRectangleTest, TurnedFootingBoundsTheColumnRectangle) {
    FootingAngle(1) = 30;
    const auto p = Place(0, 0, 200, 300);
    const double c = std::cos(30 / 57.2957795130823), s = std::sin(30 / 57.2957795130823);
    // Half sizes 100 and 150 turned by 30 degrees reach 86.6 + 75 = 161.6 along x and 50 + 129.9 =
    // 179.9 along y.
    ExpectExtents(p, 100 * c + 150 * s, 100 * c + 150 * s, 100 * s + 150 * c, 100 * s + 150 * c);
    EXPECT_NEAR(p.C, c, 1e-12);
    EXPECT_NEAR(p.S, -s, 1e-12);
}

TEST_F(FootingRectangleTest, OverwideRectangleCollapses) {
    const auto p = Place(0, 0, 1200, 300);
    ExpectExtents(p, 0, 0, 0, 0);
    EXPECT_FLOAT_EQ(WorkPolygon.WorkPolygonX[3], 10);
    EXPECT_FLOAT_EQ(WorkPolygon.WorkPolygonY[3], 20);
}

TEST_F(FootingRectangleTest, PolygonColumnGivesAZeroSizeFootingItsSize) {
    NodeKind(1) = 3;
    NodeOffsetY(1) = 200;
    PolygonNo(1) = 101;
    const float px[] = {-15, 15, 15, -15}, py[] = {-25, -25, 25, 25};
    for (int i = 0; i < 4; ++i) common::PolygonSections.PolygonPointList[i + 1] = {px[i], py[i], 101};
    double w = 0, d = 120;
    // Both sizes are replaced by the polygon's 30 x 50 cm, even the depth of 120, though only the
    // width was zero.
    const auto p = virmon::AlignedFootingRectangle(1, 1, 1, 0, 0, w, d);
    EXPECT_DOUBLE_EQ(w, 30);
    EXPECT_DOUBLE_EQ(d, 50);
    EXPECT_NEAR(p.RefY, 20.2, 1e-9);
    ExpectExtents(p, 15, 15, 25, 25);
}

}  // namespace
