#include "dralip/plan/continuous_footing_outline.h"

#include "plan_fixture.h"

namespace dralip::test {
namespace {

class ContinuousFootingOutlineTest : public PlanTest {
protected:
    static model::ContinuousFootingEntry& Footing(std::int16_t width, std::int16_t startExt, std::int16_t endExt,
                                                  std::int16_t code = 0) {
        model::ContinuousFootingEntry& f = model::Model.ContinuousFootingTable[1];
        f.V4 = width;
        f.V5 = static_cast<std::int16_t>(XAxis(1, 2));
        f.V6 = static_cast<std::int16_t>(YAxis(1, 0));
        f.V7 = static_cast<std::int16_t>(YAxis(2, 5));
        f.V8 = startExt;
        f.V9 = endExt;
        f.V10 = code;
        return f;
    }
};

TEST_F(ContinuousFootingOutlineTest, RectangleAroundTheAxisBetweenItsCrossings) {
    Footing(60, 0, 0);
    AxisCornerPoints(1);
    ExpectPolygon({{1.7, 0}, {2.3, 0}, {2.3, 5}, {1.7, 5}, {1.7, 0}});
    Footing(60, 50, 50);
    AxisCornerPoints(1);
    ExpectPolygon({{1.7, -0.5}, {2.3, -0.5}, {2.3, 5.5}, {1.7, 5.5}, {1.7, -0.5}});
    Footing(60, 0, 0, 100);  // the positive face 10 cm from the axis
    AxisCornerPoints(1);
    EXPECT_NEAR(common::WorkPolygon.WorkPolygonX[1], 1.5, 1e-5);
    EXPECT_NEAR(common::WorkPolygon.WorkPolygonX[2], 2.1, 1e-5);
    // No construction line is left in the axis tables.
    for (int slot = 900; slot <= 905; ++slot) EXPECT_EQ(common::Axes.YAxisTable[slot].Coefficient2, 0);
}

TEST_F(ContinuousFootingOutlineTest, UnsetAxesGiveNoRectangle) {
    Footing(60, 0, 0).V7 = 0;
    common::WorkPolygon.WorkPolygonCount = 5;
    AxisCornerPoints(1);
    EXPECT_EQ(common::WorkPolygon.WorkPolygonCount, 0);
}

TEST(LineIntersectionParam, FeetOnSteepFlatAndAxisParallelLines) {
    struct Case {
        double x1, y1, x2, y2, px, py, d, fx, fy;
    } cases[] = {
        {0, 0, 0, 10, 3, 4, 3, 0, 4},        // vertical
        {0, 2, 10, 2, 3, 7, 5, 3, 2},        // horizontal
        {1, 1, 1, 1, 5, 6, 4, 1, 6},         // equal end points: vertical
        {0, 0, 1, 1, 2, 0, 1.41421356237, 1, 1},
        {0, 0, 1, 3, 1, 3, 0, 1, 3},         // already on the line
        {0, 0, 3, 1, 3, 1, 0, 3, 1},
    };
    for (const Case& c : cases) {
        double px = c.px, py = c.py;
        EXPECT_NEAR(LineIntersectionParam(c.x1, c.y1, c.x2, c.y2, px, py), c.d, 1e-9);
        EXPECT_NEAR(px, c.fx, 1e-9);
        EXPECT_NEAR(py, c.fy, 1e-9);
    }
}

}  // namespace
}  // namespace dralip::test
