#include "dralip/plan/outline_points.h"

#include <vector>

#include "common/helpers/polygon_section_state.h"
#include "plan_fixture.h"

namespace dralip::test {
namespace {

using OutlinePointsTest = PlanTest;

void SetPoint(long i, float x, float y, std::int32_t tag) { common::PolygonSections.PolygonPointList[i] = {x, y, tag}; }

TEST_F(OutlinePointsTest, LoadClosesTheOutlineAndReadsPastGaps) {
    SetPoint(1, 0, 0, 100);
    SetPoint(2, 40, 0, 100);
    SetPoint(3, 40, 60, 100);
    SetPoint(4, 0, 60, 100);
    // A gap of 30 empty entries, then a second outline.
    for (int k = 0; k < 3; ++k) SetPoint(35 + k, 10.0f * k, 5, 200);
    LoadElementPolygon(100);
    ExpectPolygon({{0, 0}, {40, 0}, {40, 60}, {0, 60}, {0, 0}});
    LoadElementPolygon(200);
    ExpectPolygon({{0, 5}, {10, 5}, {20, 5}, {0, 5}});

    // Past 51 empty entries the walk has stopped.
    SetPoint(4 + 30 + 3 + 52, 1, 1, 300);
    LoadElementPolygon(300);
    ExpectPolygon({{0, 0}});
    // A number with no points: one point at (0, 0), even after a previous load.
    LoadElementPolygon(100);
    LoadElementPolygon(999);
    ExpectPolygon({{0, 0}});
    // A number below 100 names no outline: the polygon is empty, whatever
    // the load before it left (here the four corners of 100 and its close).
    LoadElementPolygon(100);
    LoadElementPolygon(50);
    EXPECT_EQ(common::WorkPolygon.WorkPolygonCount, 0);
    EXPECT_EQ(common::WorkPolygon.WorkPolygonX[1], 0);
}

TEST_F(OutlinePointsTest, ClipRunsFromLowToHighKeyWhicheverWayTheSegmentIsGiven) {
    const std::vector<gui::PointApi> square = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}};
    float x1 = 20, y1 = 5, x2 = -20, y2 = 5;
    ASSERT_EQ(ClipSegmentToPolygon(x1, y1, x2, y2, square, 4), 1);
    EXPECT_FLOAT_EQ(x1, 0);
    EXPECT_FLOAT_EQ(x2, 10);
    EXPECT_FLOAT_EQ(y1, 5);

    // Starting on an edge and ending inside: one crossing, nothing changes.
    x1 = 0, y1 = 5, x2 = 5, y2 = 5;
    EXPECT_EQ(ClipSegmentToPolygon(x1, y1, x2, y2, square, 4), 0);
    EXPECT_FLOAT_EQ(x2, 5);

    // Through two opposite vertices: each vertex counts once.
    x1 = -5, y1 = -5, x2 = 15, y2 = 15;
    ASSERT_EQ(ClipSegmentToPolygon(x1, y1, x2, y2, square, 4), 1);
    EXPECT_FLOAT_EQ(x1, 0);
    EXPECT_FLOAT_EQ(y2, 10);

    // A concave outline crossed four times: first to last along the dominant axis (y).
    const std::vector<gui::PointApi> u = {{0, 0}, {30, 0}, {30, 30}, {20, 30}, {20, 10},
                                         {10, 10}, {10, 30}, {0, 30}, {0, 0}};
    x1 = 15, y1 = 40, x2 = 15.5f, y2 = -10;
    ASSERT_EQ(ClipSegmentToPolygon(x1, y1, x2, y2, u, 8), 1);
    EXPECT_NEAR(y1, 0, 1e-4);
    EXPECT_NEAR(y2, 10, 1e-4);
}

TEST_F(OutlinePointsTest, ElongatedPolygonColumnsTakeTheirSizes) {
    struct Case {
        bool alongX;
        int b, h;
    } cases[] = {{true, 200, 30}, {false, 30, 200}};
    for (const Case& c : cases) {
        model::Model.ColumnTable[1].SizeX = 7;
        model::Model.ColumnTable[1].SizeY = 9;
        common::WorkPolygonState& w = common::WorkPolygon;
        const float X[] = {0, 200, 200, 0, 0}, Y[] = {0, 0, 30, 30, 0};
        for (int i = 0; i < 5; ++i) {
            w.WorkPolygonX[i + 1] = c.alongX ? X[i] : Y[i];
            w.WorkPolygonY[i + 1] = c.alongX ? Y[i] : X[i];
        }
        w.WorkPolygonCount = 5;
        float across = -1, along = -1;
        PolygonColumnSize(1, across, along);
        EXPECT_EQ(model::Model.ColumnTable[1].SizeX, c.b);
        EXPECT_EQ(model::Model.ColumnTable[1].SizeY, c.h);
        EXPECT_FLOAT_EQ(along, 200);
        EXPECT_FLOAT_EQ(across, 30);
    }
    // A square keeps its sizes.
    common::WorkPolygonState& w = common::WorkPolygon;
    const float X[] = {0, 50, 50, 0, 0}, Y[] = {0, 0, 50, 50, 0};
    for (int i = 0; i < 5; ++i) w.WorkPolygonX[i + 1] = X[i], w.WorkPolygonY[i + 1] = Y[i];
    model::Model.ColumnTable[1].SizeX = 7;
    float across = 0, along = 0;
    PolygonColumnSize(1, across, along);
    EXPECT_EQ(model::Model.ColumnTable[1].SizeX, 7);
}

}  // namespace
}  // namespace dralip::test
