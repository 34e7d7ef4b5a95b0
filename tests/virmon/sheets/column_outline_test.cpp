/*
 * Checks the closed outline, in cm, that BuildColumnOutline leaves in the shared WorkPolygon for
 * rectangles, circles, polygons, bare steel and curved rectangles. Points count from 1 and the
 * last normally repeats the first. The steel section's points and the corner positions of a curved
 * rectangle go to ColumnOutlineSides. Both are globals that a later build overwrites, so a test
 * copies out what it wants to compare before building again.
 */
#include "model/geometry/column_outline.h"

#include <cmath>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "common/geometry/work_polygon.h"
#include "common/helpers/steel_profiles.h"
#include "sheet_fixture.h"
#include "model/geometry/model_fields.h"

using namespace model;

namespace {

using namespace model::sheetfields;
using common::WorkPolygon;
using virmon::Sheets;

// Degrees per radian: node angles are held in degrees, while the profile builder takes radians.
constexpr double kDeg = 57.2957795130823;

// Signed shoelace area, negative for a clockwise outline. The loop pairs each point with the next
// and stops one short of the count, so it relies on the closing point being present.
double Area() {
    double a = 0;
    for (int i = 1; i < WorkPolygon.WorkPolygonCount; ++i)
        a += (WorkPolygon.WorkPolygonX[i] * WorkPolygon.WorkPolygonY[i + 1] -
              WorkPolygon.WorkPolygonX[i + 1] * WorkPolygon.WorkPolygonY[i]) / 2.0;
    return a;
}

class ColumnOutlineTest : public testing::Test {
protected:
    void SetUp() override {
        sheettest::ResetSheetState();
        // Column numbers above this count are reduced by it to find the polygon entry, 7 - 5 = 2;
        // numbers up to it are used unchanged.
        model::Model.ColumnCount = 5;
        Width(1) = 40;
        Depth(1) = 60;
        NodeKind(1) = 1;
        // Steel profile row 12: an I-section 200 x 100 mm.
        auto& row = common::SteelProfiles.SteelProfileTable[12];
        row.ProfileKind = 1;
        row.ProfileDepth = 200;
        row.ProfileWidth = 100;
        row.WebThickness = 6;
        row.FlangeThickness = 10;
        // The count is also the highest filled row, since rows are numbered from 1.
        common::SteelProfiles.SteelProfileCount = 12;
    }
    void ExpectPoint(int i, double x, double y) {
        EXPECT_NEAR(WorkPolygon.WorkPolygonX[i], x, 1e-3) << i;
        EXPECT_NEAR(WorkPolygon.WorkPolygonY[i], y, 1e-3) << i;
    }
    // The profile's own outline turned by the angle, as the profile builder gives it.
    std::vector<std::pair<float, float>> Profile(double angle) {
        // The builder writes to the same WorkPolygon as the outline under test, so the points are
        // copied out and this must run before BuildColumnOutline.
        common::SteelProfileOutline(12, static_cast<float>(angle));
        std::vector<std::pair<float, float>> v;
        for (int i = 1; i <= WorkPolygon.WorkPolygonCount; ++i)
            v.emplace_back(WorkPolygon.WorkPolygonX[i], WorkPolygon.WorkPolygonY[i]);
        return v;
    }
};

TEST_F(ColumnOutlineTest, RectangleSplitByTheOffsetCodes) {
    model::BuildColumnOutline(1, 1, 0, 37);
    ASSERT_EQ(WorkPolygon.WorkPolygonCount, 5);
    // The rectangle runs clockwise from its -x, -y corner.
    ExpectPoint(1, -20, -30);
    ExpectPoint(2, -20, 30);
    ExpectPoint(3, 20, 30);
    ExpectPoint(4, 20, -30);
    ExpectPoint(5, -20, -30);
    NodeOffsetX(1) = -150;  // the -x face 15 cm from the node point
    NodeOffsetY(1) = 150;   // the +y face 15 cm from the node point
    model::BuildColumnOutline(1, 1, 0, 37);
    // The offset fixes one face and the full size is laid off from it: x from -15 to -15 + 40 =
    // 25, y from 15 down to 15 - 60 = -45.
    ExpectPoint(1, -15, -45);
    ExpectPoint(3, 25, 15);
}

TEST_F(ColumnOutlineTest, EnlargementGrowsEverySide) {
    model::BuildColumnOutline(1, 1, 5, 37);
    ExpectPoint(1, -25, -35);
    ExpectPoint(3, 25, 35);
    NodeKind(1) = 2;
    model::BuildColumnOutline(1, 1, 5, 37);
    // The radius grows from 40 / 2 = 20 to 25.
    ExpectPoint(1, 25, 0);
}

TEST_F(ColumnOutlineTest, CirclePointCounts) {
    NodeKind(1) = 2;
    NodeOffsetX(1) = 100;
    NodeAngle(1) = 45;  // a circle is not turned
    model::BuildColumnOutline(1, 1, 0, 37);
    // The step is 180 degrees over half the count, rounded down: 37 gives 18 steps per half turn,
    // so point 37 falls on 36 * 10 = 360 degrees. Only an odd count closes the circle.
    ASSERT_EQ(WorkPolygon.WorkPolygonCount, 37);
    ExpectPoint(1, 30, 0);
    ExpectPoint(10, 10, 20);  // 90 degrees, shifted 10 cm in x
    ExpectPoint(37, 30, 0);
    model::BuildColumnOutline(1, 1, 0, 36);  // half 18: stops at 350 degrees
    ExpectPoint(36, 10 + 20 * std::cos(35 * M_PI / 18), 20 * std::sin(35 * M_PI / 18));
    // Each step is 180 / 16 = 11.25 degrees, so point 34 lies at 33 * 11.25 = 371.25.
    model::BuildColumnOutline(1, 1, 0, 34);  // half 16: runs past a full turn
    ExpectPoint(34, 10 + 20 * std::cos(33 * M_PI / 16), 20 * std::sin(33 * M_PI / 16));
}

TEST_F(ColumnOutlineTest, RectangleAndPolygonTurnInOppositeSenses) {
    NodeAngle(1) = 90;
    model::BuildColumnOutline(1, 1, 0, 37);
    // Corner (-20, -30) turned clockwise by 90 degrees.
    ExpectPoint(1, -30, 20);

    NodeKind(1) = 3;
    PolygonNo(2) = 150;
    const float px[] = {-20, 20, 20, -20}, py[] = {-30, -30, 30, 30};
    // Each list entry carries its polygon number, which ties it to PolygonNo; the list starts at
    // index 1.
    for (int i = 0; i < 4; ++i) common::PolygonSections.PolygonPointList[i + 1] = {px[i], py[i], 150};
    model::BuildColumnOutline(1, 7, 0, 37);  // column 7 = polygon column 2
    ASSERT_EQ(WorkPolygon.WorkPolygonCount, 5);
    // Here (x, y) becomes (-y, x), where the rectangle above gave (y, -x). Code that turns points
    // to match an outline has to pick the sense by column kind.
    ExpectPoint(1, 30, -20);  // counter-clockwise
    ExpectPoint(5, 30, -20);
    EXPECT_EQ(model::ColumnOutlineSides.SteelCount, 0);
}

TEST_F(ColumnOutlineTest, PolygonEnlargedAndShifted) {
    NodeKind(1) = 3;
    NodeOffsetX(1) = 200;
    PolygonNo(2) = 150;
    const float px[] = {-20, 20, 20, -20}, py[] = {-30, -30, 30, 30};
    for (int i = 0; i < 4; ++i) common::PolygonSections.PolygonPointList[i + 1] = {px[i], py[i], 150};
    model::BuildColumnOutline(1, 2, 1, 37);  // at or below the column count: the entry itself
    // Offset 200 mm shifts by 20 cm and the enlargement moves each side out by 1: -20 - 1 + 20 =
    // -1, and 20 + 1 + 20 = 41.
    ExpectPoint(1, -1, -31);
    ExpectPoint(3, 41, 31);
    ExpectPoint(5, -1, -31);
}

TEST_F(ColumnOutlineTest, BareSteelSectionShiftedByItsOffsets) {
    NodeKind(1) = 0;
    SteelProfile(1) = 12;
    NodeOffsetX(1) = 50;
    NodeOffsetY(1) = -20;
    NodeAngle(1) = 30;
    // The section is turned a quarter turn back from the node angle.
    const auto profile = Profile(30 / kDeg - M_PI / 2);
    ASSERT_GT(profile.size(), 4u);
    model::BuildColumnOutline(1, 1, 5, 37);  // the enlargement is ignored
    ASSERT_EQ(WorkPolygon.WorkPolygonCount, static_cast<int32_t>(profile.size()));
    // With bare steel the outline and the steel copy are the same points, both shifted.
    ASSERT_EQ(model::ColumnOutlineSides.SteelCount, WorkPolygon.WorkPolygonCount);
    for (int i = 1; i <= model::ColumnOutlineSides.SteelCount; ++i) {
        // Offsets of 50 and -20 mm move the whole section by 5 and -2 cm; they do not place a face
        // as they do for a rectangle.
        ExpectPoint(i, profile[i - 1].first + 5, profile[i - 1].second - 2);
        EXPECT_FLOAT_EQ(model::ColumnOutlineSides.SteelX[i], WorkPolygon.WorkPolygonX[i]);
        EXPECT_FLOAT_EQ(model::ColumnOutlineSides.SteelY[i], WorkPolygon.WorkPolygonY[i]);
    }
}

TEST_F(ColumnOutlineTest, ConcreteSectionsKeepTheirSteelApart) {
    SteelProfile(1) = 12;
    NodeOffsetX(1) = 50;  // the +x face 5 cm from the node point
    // Taken before the build, for the reason given at Profile: the call below replaces the work
    // polygon.
    const auto profile = Profile(-M_PI / 2);
    model::BuildColumnOutline(1, 1, 0, 37);
    ASSERT_EQ(model::ColumnOutlineSides.SteelCount, static_cast<int32_t>(profile.size()));
    for (int i = 1; i <= model::ColumnOutlineSides.SteelCount; ++i) {
        EXPECT_NEAR(model::ColumnOutlineSides.SteelX[i], profile[i - 1].first, 1e-4);  // about its own centre, unshifted
        EXPECT_NEAR(model::ColumnOutlineSides.SteelY[i], profile[i - 1].second, 1e-4);
    }
    EXPECT_EQ(WorkPolygon.WorkPolygonCount, 5);
    // The concrete does follow the offset: its +x face is at 5, so the -x face is at 5 - 40 = -35.
    ExpectPoint(1, -35, -30);
    NodeKind(1) = 2;
    model::BuildColumnOutline(1, 1, 0, 37);
    EXPECT_EQ(model::ColumnOutlineSides.SteelCount, static_cast<int32_t>(profile.size()));
    EXPECT_EQ(WorkPolygon.WorkPolygonCount, 37);
    // A polygon column never keeps one; a plain rectangle clears it.
    NodeKind(1) = 1;
    SteelProfile(1) = 0;
    // The steel count of the previous build must not survive, or this plain column would appear to
    // hold a section.
    model::BuildColumnOutline(1, 1, 0, 37);
    EXPECT_EQ(model::ColumnOutlineSides.SteelCount, 0);
}

TEST_F(ColumnOutlineTest, CurvedRectangleThroughItsCorners) {
    NodeArcHeight(1) = 5;
    NodeCurveMode(1) = 1;
    for (int u = 1; u <= 2; ++u) {
        // The longer side is the one that curves: code 1 when the width is longer, 2 when the
        // depth is.
        Width(1) = u == 1 ? 60 : 40;
        Depth(1) = u == 1 ? 40 : 60;
        model::BuildColumnOutline(1, 1, 0, 37);
        // Two arcs of 21 points plus one repeated point make 43; the count of 37 passed in does
        // not apply to curved sides.
        ASSERT_EQ(WorkPolygon.WorkPolygonCount, 43) << u;
        EXPECT_LE(Area(), 0) << u;
        EXPECT_EQ(model::ColumnOutlineSides.CornerIndex[0], u);
        // With code 1 the repeated point comes first, so the arcs are 2 to 22 and 23 to 43; with
        // code 2 it comes last, giving 1 to 21 and 22 to 42.
        const int expected[2][4] = {{2, 22, 23, 43}, {1, 21, 22, 42}};
        for (int k = 1; k <= 4; ++k) {
            EXPECT_EQ(model::ColumnOutlineSides.CornerIndex[k], expected[u - 1][k - 1]) << u << " " << k;
            const int m = model::ColumnOutlineSides.CornerIndex[k];
            EXPECT_NEAR(WorkPolygon.WorkPolygonX[m], model::ColumnOutlineSides.CornerPoints[k].x, 1e-3) << u << " " << k;
            EXPECT_NEAR(WorkPolygon.WorkPolygonY[m], model::ColumnOutlineSides.CornerPoints[k].y, 1e-3) << u << " " << k;
        }
        // Entry 5 repeats corner 1, so sides can be walked as k to k + 1 without wrapping.
        EXPECT_EQ(model::ColumnOutlineSides.CornerPoints[5].x, model::ColumnOutlineSides.CornerPoints[1].x);
    }
}

TEST_F(ColumnOutlineTest, CurvedRectangleAboutItsCentreLine) {
    NodeArcHeight(1) = 20;
    NodeCurveMode(1) = 0;
    Width(1) = 40;
    Depth(1) = 100;
    model::BuildColumnOutline(1, 1, 0, 37);
    ASSERT_EQ(WorkPolygon.WorkPolygonCount, 43);
    // Zero or negative area means the curved outline keeps the rectangle's clockwise sense.
    EXPECT_LE(Area(), 0);
    EXPECT_EQ(model::ColumnOutlineSides.CornerIndex[0], 2);
    EXPECT_FLOAT_EQ(WorkPolygon.WorkPolygonX[43], WorkPolygon.WorkPolygonX[1]);
    for (int k = 1; k <= 4; ++k) EXPECT_GT(model::ColumnOutlineSides.CornerIndex[k], 0) << k;
}

TEST_F(ColumnOutlineTest, CurvedSectionsWithoutAnArcStayStraight) {
    NodeArcHeight(1) = 5;
    Width(1) = Depth(1) = 50;  // no long side
    for (int mode : {1, 0}) {
        NodeCurveMode(1) = mode;
        // A stale count, to show that the fallback rebuilds the plain five-point outline rather
        // than leaving the old one.
        WorkPolygon.WorkPolygonCount = 17;
        model::BuildColumnOutline(1, 1, 0, 37);
        EXPECT_EQ(WorkPolygon.WorkPolygonCount, 5) << mode;
        // Code 0 marks an outline without arcs, whose corner positions are not to be used.
        EXPECT_EQ(model::ColumnOutlineSides.CornerIndex[0], 0) << mode;
        EXPECT_LE(Area(), 0);
    }
}

TEST_F(ColumnOutlineTest, ACentreLineArcHigherThanItsChordBuildsNoPoints) {
    // 40 x 60: u = 2, the centre-line chord from the middle of c1-c4 to the
    // middle of c2-c3 is 60 cm long; an arc height of 500 exceeds it, so no
    // point is built and the work polygon holds the closing point alone:
    // WorkCount 1, no corner positions (no arc, code 0). A height of 60 (the
    // chord itself, a half circle) still builds the 43 points.
    Width(1) = 40;
    Depth(1) = 60;
    NodeCurveMode(1) = 0;
    NodeArcHeight(1) = 500;
    WorkPolygon.WorkPolygonCount = 17;
    model::BuildColumnOutline(1, 1, 0, 37);
    // A caller cannot count on a full outline after every build: a single point encloses nothing.
    EXPECT_EQ(WorkPolygon.WorkPolygonCount, 1);
    EXPECT_FLOAT_EQ(WorkPolygon.WorkPolygonX[1], 0);
    EXPECT_FLOAT_EQ(WorkPolygon.WorkPolygonY[1], 0);
    for (int k = 0; k <= 4; ++k) EXPECT_EQ(model::ColumnOutlineSides.CornerIndex[k], 0) << k;
    NodeArcHeight(1) = 60;
    model::BuildColumnOutline(1, 1, 0, 37);
    EXPECT_EQ(WorkPolygon.WorkPolygonCount, 43);
}

}  // namespace
