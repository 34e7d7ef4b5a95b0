#include <QImage>

#include "plan_fixture.h"
#include "virmon/sheets/plan_slab.h"
#include "virmon/mainwindow/member_finder.h"
#include "virmon/plan/plan_passes.h"
#include "virmon/plan/plan_services.h"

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

TEST_F(SlabPassTest, DrawingStoresTheClampedBulgeInTheSlab) {
    // Axes x 0, 0.5, 4 and y 0, 3: slab 1 has edge 1 (corner 1 to 2) of
    // 0.5 m and edge 2 of 3 m; slab 2 (x 0.5 .. 4 moved to a 0.4 m strip by
    // its axes 1002 .. 1004 at x 0.5 and 0.9) has a 0.4 m edge 1.
    SetXAxis(4, 0.9);
    SetSlab(1, 101, 1001, 1002, 2001, 2002);
    SetSlab(2, 102, 1002, 1004, 2001, 2002);
    Model.FloorTable[1].V17 = 300;   // 500 x 0.5 - 10 = 240: clamped
    Model.FloorTable[1].V18 = 300;   // 500 x 3 - 10 = 1490: kept
    Model.FloorTable[1].V19 = -300;  // edge 3, 0.5 m: -240
    Model.FloorTable[2].V17 = 300;   // 500 x 0.4 - 10 = 190 < 200: limit 0
    Model.FloorTable[2].V19 = -300;  // edge 3 of 0.4 m: 0 as well
    DrawPlanSlabs(1);
    EXPECT_EQ(Model.FloorTable[1].V17, 240);
    EXPECT_EQ(Model.FloorTable[1].V18, 300);
    EXPECT_EQ(Model.FloorTable[1].V19, -240);
    EXPECT_EQ(Model.FloorTable[2].V17, 0);
    EXPECT_EQ(Model.FloorTable[2].V19, 0);
    EXPECT_NE(At(0.25, 1.5), gui::Color{0});
    // A second drawing finds the stored values within their limits.
    DrawPlanSlabs(1);
    EXPECT_EQ(Model.FloorTable[1].V17, 240);
    EXPECT_EQ(Model.FloorTable[2].V17, 0);
}

TEST_F(SlabPassTest, ThePickAndTheFinderSeeTheBulgeTheDrawingKept) {
    // A 0.4 m strip (x 0.5 .. 0.9, y 0 .. 3) whose first edge bulges 300 mm
    // out of it: drawn straight (limit 190 < 200), so the plan shows nothing
    // below y = 0 there; a pick at (0.7, -0.1) finds no slab once drawn.
    SetXAxis(4, 0.9);
    SetSlab(1, 101, 1002, 1004, 2001, 2002);
    Model.FloorTable[1].V17 = 300;
    auto pick = [&](double x, double y) {
        std::int32_t kind = 0, number = 0;
        std::string text;
        ShowMemberUnderCursor(kind, number, static_cast<float>(ToPixelX(x)), static_cast<float>(ToPixelY(y)), text);
        return kind;
    };
    // Before any drawing the record still holds 300: the arc's apex lies
    // 0.3 m beyond the edge; the pick's half circle (rise capped at half the
    // 0.4 m chord) reaches 0.2 m: (0.7, -0.1) lies inside it.
    SetView(100, 1, 1);
    ASSERT_EQ(pick(0.7, -0.1), 1);
    FinderTarget before;
    ASSERT_EQ(FindMemberForFinder(1, 101, before), 1);
    EXPECT_NEAR(before.Y1, -0.3, 1e-6);
    DrawPlanSlabs(1);
    EXPECT_EQ(At(0.7, -0.1), gui::Color{0});
    EXPECT_EQ(pick(0.7, -0.1), 0);
    EXPECT_EQ(pick(0.7, 0.1), 1);
    FinderTarget after;
    ASSERT_EQ(FindMemberForFinder(1, 101, after), 1);
    EXPECT_NEAR(after.Y1, 0, 1e-6);  // no edge offset left to widen the box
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

TEST_F(SlabPassTest, TheFillAndEdgeCodesComeFromTheSlabsCodes) {
    // Each slab drawn by the pass looks exactly as the slab drawing routine
    // draws its outline with the codes worked out by hand, first match:
    // system 501..899 -> 21 (22 with a special code); kind 2 -> 26 when
    // Int(product / 100) = 3, else 1; kind 4 -> 27; otherwise 1, 20 with a
    // special code above 0, 28 with no special code, no system and a
    // lowered slab. A ribbed slab (rib width and spacing above 0) is handed
    // the hatch code 2 spanning one way (span type 1), 3 spanning two ways
    // (2), else 6; the slab drawing drops the hatch of every ribbed slab, so
    // it looks as drawn with any of them.
    struct Case {
        std::int16_t system, special;
        std::uint8_t kind;
        std::int32_t product;
        std::int16_t levelOffset, ribWidth, ribSpacing, span;
        std::int32_t fill, edge;
    } cases[] = {
        {600, 0, 0, 0, 0, 0, 0, 0, 21, 0},   {600, 3, 2, 350, 0, 0, 0, 0, 22, 0},
        {899, 0, 4, 0, 0, 0, 0, 0, 21, 0},   {500, 0, 0, 0, 0, 0, 0, 0, 1, 0},
        {900, 0, 4, 0, 0, 0, 0, 0, 27, 0},   {0, 0, 2, 350, 0, 0, 0, 0, 26, 0},
        {0, 0, 2, 420, -5, 0, 0, 0, 1, 0},   {0, 2, 0, 0, 0, 0, 0, 0, 20, 0},
        {0, 0, 0, 0, -10, 0, 0, 0, 28, 0},   {5, 0, 0, 0, -10, 0, 0, 0, 1, 0},
        {0, -1, 0, 0, -10, 0, 0, 0, 1, 0},
        {0, 0, 0, 0, 0, 10, 40, 1, 1, 2},    {0, 0, 0, 0, 0, 10, 40, 2, 1, 3},
        {0, 0, 0, 0, 0, 10, 40, 0, 1, 6},    {0, 0, 0, 0, 0, 0, 40, 1, 1, 0},
        {0, 0, 0, 0, 0, 10, 0, 2, 1, 0},
    };
    SetSlab(1, 101, 1001, 1003, 2001, 2002);  // x 0..4, y 0..3: pixels 40..200, 40..160
    model::FloorEntry& f = Model.FloorTable[1];
    auto byHand = [&](std::int32_t fill, std::int32_t edge) {
        plan.Cls();
        plan.SetFillStyle(1);
        auto& pts = Sheets.ScreenPoints;
        pts[0] = {40, 40};
        pts[1] = {200, 40};
        pts[2] = {200, 160};
        pts[3] = {40, 160};
        pts[4] = {40, 40};
        SheetHost.EdgeEnds[0] = 0;
        for (int e = 1; e <= 3; ++e) SheetHost.EdgeEnds[e] = e;
        DrawPlanSlab(1, plan, 4, 9, fill, edge);
        return plan.Image().copy();
    };
    for (const Case& c : cases) {
        f.V13 = c.system;
        f.V15 = c.special;
        f.V25 = c.kind;
        f.V30 = c.product;
        f.V6 = c.levelOffset;
        f.V7 = c.ribWidth;
        f.V8 = c.ribSpacing;
        f.V5 = c.span;
        plan.Cls();
        plan.SetFillStyle(1);
        DrawPlanSlabs(1);
        const QImage drawn = plan.Image().copy();
        EXPECT_EQ(drawn, byHand(c.fill, c.edge)) << c.system << " " << c.special << " " << int(c.kind);
        if (c.fill != 1) {
            EXPECT_NE(drawn, byHand(1, 0)) << c.fill;
        }
    }
}

// Slab 1 (x 0..4) of kind 1 and slab 2 (x 0.5..4, kind 4: fill 27) over it,
// later in the table. A kind-1 slab without rib spacing is drawn again in a
// second sweep, over the slabs after it: the overlap at (2, 1.5) shows slab
// 1's fill, as at (0.25, 1.5) where slab 1 lies alone. With a rib spacing of
// 10 it is drawn once, and slab 2 covers the overlap.
TEST_F(SlabPassTest, AKindOneSlabWithoutRibSpacingIsDrawnAgainOverTheLaterSlabs) {
    SetSlab(1, 101, 1001, 1003, 2001, 2002);
    SetSlab(2, 102, 1002, 1003, 2001, 2002);
    Model.FloorTable[1].V25 = 1;
    Model.FloorTable[2].V25 = 4;
    for (const std::int16_t spacing : {0, 10}) {
        SCOPED_TRACE(spacing);
        Model.FloorTable[1].V8 = spacing;
        plan.Cls();
        DrawPlanSlabs(1);
        if (spacing == 0)
            EXPECT_EQ(At(2, 1.5), At(0.25, 1.5));
        else
            EXPECT_NE(At(2, 1.5), At(0.25, 1.5));
    }
}

}  // namespace
}  // namespace virmon
