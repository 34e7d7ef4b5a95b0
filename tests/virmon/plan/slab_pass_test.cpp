#include "plan_fixture.h"
#include "virmon/plan/plan_passes.h"

namespace virmon {
namespace {

using namespace plantest;

TEST(SlabBulge, TheBulgeIsLimitedByTheChord) {
    struct Case {
        int bulge;
        double chord;
        int expected;
    } cases[] = {{300, 0.5, 240}, {-300, 0.5, -240}, {300, 0.4, 0}, {100, 0.5, 100}, {0, 2, 0}, {150, 0.41, 0}, {150, 0.42, 150}};
    for (const Case& c : cases) EXPECT_EQ(ClampedSlabBulge(c.bulge, c.chord), c.expected) << c.bulge << " " << c.chord;
}

class SlabPassTest : public PlanTest {
protected:
    void SetUp() override {
        PlanTest::SetUp();
        SetXAxis(1, 0);
        SetXAxis(2, 0.5);
        SetXAxis(3, 4);
        SetYAxis(1, 0);
        SetYAxis(2, 3);
        SetView(40, 1, 1);
    }
    gui::Color At(double x, double y) { return plan.GetPixel(static_cast<int>(ToPixelX(x)), static_cast<int>(ToPixelY(y))); }
};

TEST_F(SlabPassTest, DrawingLeavesTheStoredBulgeAsItIs) {
    SetSlab(1, 101, 1001, 1002, 2001, 2002);
    Model.FloorTable[1].V17 = 300;  // edge 1 of 0.5 m
    DrawPlanSlabs(1);
    EXPECT_EQ(Model.FloorTable[1].V17, 300);
    EXPECT_NE(At(0.25, 1.5), gui::Color{0});
}

TEST_F(SlabPassTest, StoreyMembershipIsStrict) {
    SetSlab(1, 100, 1001, 1003, 2001, 2002);  // number = 1 x divisor: not a slab of storey 1
    SetSlab(2, 0, 0, 0, 0, 0);
    DrawPlanSlabs(1);
    EXPECT_EQ(At(2, 1.5), gui::Color{0});
    Model.FloorTable[1].Number = 101;
    DrawPlanSlabs(1);
    EXPECT_NE(At(2, 1.5), gui::Color{0});
}

TEST_F(SlabPassTest, ASlabWhollyRightOfThePictureIsSkippedAndOnePartlyInIsDrawn) {
    SetSlab(1, 101, 1001, 1003, 2001, 2002);
    SetView(40, -3, 1);  // the slab runs from -120 to 40 px
    DrawPlanSlabs(1);
    EXPECT_NE(plan.GetPixel(2, 100), gui::Color{0});  // partly in: drawn
    SetView(40, 20, 1);    // all corners right of the picture
    plan.Cls();
    DrawPlanSlabs(1);
    for (int x = 0; x < 400; x += 20) EXPECT_EQ(plan.GetPixel(x, 100), gui::Color{0});
}

TEST_F(SlabPassTest, AnOpeningTurnedAQuarterRunsAlongY) {
    SetSlab(1, 101, 1001, 1003, 2001, 2002);
    model::OpeningEntry& o = Model.OpeningTable[1];
    o.V1 = 1;     // host slab 1
    o.V2 = 4;     // in a slab
    o.V3 = 200;   // 2 m from corner 1 in x
    o.V5 = 100;   // 1 m in y
    o.V4 = 150;   // width 1.5 m
    o.V6 = 50;    // depth 0.5 m
    o.V7 = 900;   // 90 degrees
    DrawPlanSlabs(1);
    // Width along +Y from P0 = (2, 1), depth towards -X: the hole x 1.5..2, y 1..2.5 is in the back colour.
    EXPECT_EQ(At(1.75, 1.15), gui::Color{0});
    EXPECT_NE(At(2.25, 1.15), gui::Color{0});
}

}  // namespace
}  // namespace virmon
