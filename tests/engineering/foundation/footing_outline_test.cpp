// The single footing layout on hand-built nodes and columns, under the
// viewer's and the printer's rules: where each puts the reference point,
// which further columns it takes onto the footing and how far the group
// reaches, with the values worked out by hand.

#include "engineering/foundation/footing_outline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "common/geometry/work_polygon.h"
#include "common/helpers/axis_state.h"
#include "model/geometry/model_fields.h"
#include "model/geometry/model_supplement.h"
#include "model/passes/member_preparation.h"
#include "model/project/foundation_fields.h"
#include "model/project/project_model.h"

namespace engineering {
namespace {

using namespace model::sheetfields;
using namespace model::foundationfields;

// Node j stands on X axis j (x as its table gives it) and the Y axis y = 0
// (Y axis 1) or y = -1 (Y axis 2). Column 1 (40 x 40, storey 1) stands on
// node 1 at (0, 0) under footing 1 (300 x 300, centred).
class FootingLayout : public testing::Test {
public:
    void SetUp() override {
        model::ResetProjectModel();
        common::WorkPolygon = common::WorkPolygonState{};
        model::Supplement = model::ModelSupplement{};
        model::PreparedMembers = model::PreparedMemberState{};
        model::Model.ColumnDivisor = 100;
        model::Model.StoreyCount = 2;
        columns = 0;
        common::Axes.YAxisTable[1] = {0, 0, ""};
        common::Axes.YAxisTable[2] = {0, -1, ""};
        AddNode(1, 0);
        AddColumn(1, 1);
        FootingColumn(1) = 101;
        FootingSizeX(1) = 300;
        FootingSizeY(1) = 300;
    }
    static void AddNode(int j, float x, int yAxis = 1) {
        common::Axes.XAxisTable[j] = {0, x, ""};
        NodeAxis1(j) = 1000 + j;
        NodeAxis2(j) = 2000 + yAxis;
        NodeKind(j) = 1;
        if (model::Model.NodeCount < j) model::Model.NodeCount = static_cast<decltype(model::Model.NodeCount)>(j);
    }
    int AddColumn(int storey, int node, int w = 40, int d = 40) {
        const int c = ++columns;
        ColumnCode(c) = storey * 100 + node;
        Width(c) = static_cast<std::int16_t>(w);
        Depth(c) = static_cast<std::int16_t>(d);
        FoundationLink(c) = 1;
        FirstStoreyMark(c) = storey == 1 ? -1 : 0;
        model::Model.ColumnCount = columns;
        return c;
    }
    int columns = 0;
};

struct Layout {
    double refX, c, negX, posX, negY, posY;
};

void ExpectLayout(const FootingOutline& o, const Layout& e, const std::string& what) {
    ASSERT_EQ(o.Column, 1) << what;
    EXPECT_NEAR(o.RefX, e.refX, 1e-6) << what;
    EXPECT_NEAR(o.C, e.c, 1e-9) << what;
    EXPECT_NEAR(o.ExtentNegX, e.negX, 1e-4) << what;
    EXPECT_NEAR(o.ExtentPosX, e.posX, 1e-4) << what;
    EXPECT_NEAR(o.ExtentNegY, e.negY, 1e-4) << what;
    EXPECT_NEAR(o.ExtentPosY, e.posY, 1e-4) << what;
}

TEST_F(FootingLayout, EachProgramLaysTheFootingOutByItsOwnRules) {
    struct Case {
        const char* name;
        std::function<void(FootingLayout&)> setUp;
        Layout viewer, printer;
    };
    const Case cases[] = {
        // The carried node shifted 100 mm to +x: the viewer's reference point
        // moves with it, the printer's stays on the axis crossing.
        {"shifted node", [](FootingLayout&) { NodeShiftX(1) = 100; }, {0.1, 1, 20, 20, 20, 20}, {0, 1, 20, 20, 20, 20}},
        // A steel column (kind 0, 30 x 20 profile): the viewer measures it by
        // its profile's sizes; the printer measures a kind 0 member as 0 x 0.
        {"steel column",
         [](FootingLayout&) {
             NodeKind(1) = 0;
             SteelProfile(1) = 3;
             Width(1) = 30;
             Depth(1) = 20;
         },
         {0, 1, 15, 15, 10, 10},
         {0, 1, 0, 0, 0, 0}},
        // The same steel column set 50 mm off its node along x: the viewer
        // centres it on its offset point (the reference point 0.05 m, its
        // profile 15 cm each side); the printer keeps the node point and
        // splits the 30 cm width at the offset, 5 cm to +x and 25 to -x, so
        // its 0 x 0 member stands at (5 - 25) / 2 = -10 cm: 10 to -x, -10 to
        // +x.
        {"steel column off its node",
         [](FootingLayout&) {
             NodeKind(1) = 0;
             NodeOffsetX(1) = 50;
             SteelProfile(1) = 3;
             Width(1) = 30;
             Depth(1) = 20;
         },
         {0.05, 1, 15, 15, 10, 10},
         {0, 1, 10, -10, 0, 0}},
        // A polygon column without an outline (outline number 0) under the
        // footing: no outline point to measure, so no extents in either
        // program (the printer's search kept its starting values, 10 m each
        // way, a 20 m member).
        {"polygon column without an outline",
         [](FootingLayout&) {
             NodeKind(1) = 3;
             model::Model.PolygonColumnTable[1].Number = 101;
             PolygonNo(1) = 0;
         },
         {0, 1, 0, 0, 0, 0},
         {0, 1, 0, 0, 0, 0}},
        // A footing turned 30 degrees: cos(30 / 57.2957795130823) on screen,
        // cos(30 / 57.296) in print. The circle's square turns back exactly
        // on screen; in print the column's turn (by 57.29578) leaves it
        // turned by 2.0e-6 rad: 20 (cos + sin) = 20.00004.
        {"turned footing",
         [](FootingLayout&) {
             NodeKind(1) = 2;
             FootingAngle(1) = 30;
         },
         {0, 0.8660254037844386, 20, 20, 20, 20},
         {0, 0.8660264112411431, 20.00004, 20.00004, 20.00004, 20.00004}},
        // A first-storey column 3.5 m to +x under an 800 cm footing: beyond
        // the viewer's 3.0 m from the carried node; the printer takes it
        // (350 + 20 cm). Its corner (3.7, -0.2), r = 370.540, lies at the
        // rounded turn 6.28 - atan(0.2 / 3.7) = 6.225999: v = -370.540
        // sin(0.057186) = -21.1785 to -y.
        {"column beyond 3 m",
         [](FootingLayout& t) {
             FootingSizeX(1) = 800;
             AddNode(2, 3.5f);
             t.AddColumn(1, 2);
         },
         {0, 1, 20, 20, 20, 20},
         {0, 1, 20, 370, 21.1785, 20}},
        // A first-storey column at (3.0, -0.0005) m: sqrt(3² + 0.0005²) =
        // 3.0000000417 m, beyond 3 m in double but 3 m as the single the
        // viewer measures with: the viewer takes it, as the printer does
        // (no reach): 300 + 20 cm to +x. Both place the corner (3.2,
        // -0.2005) at 6.28 - atan(0.2005 / 3.2), r = 320.63: v = -320.63
        // sin(0.062575 + 0.003185) = -21.0692 to -y.
        {"column 3 m off by a single",
         [](FootingLayout& t) {
             FootingSizeX(1) = 800;
             common::Axes.YAxisTable[3] = {0, -0.0005f, ""};
             AddNode(2, 3.0f, 3);
             t.AddColumn(1, 2);
         },
         {0, 1, 20, 320, 21.0692, 20},
         {0, 1, 20, 320, 21.0692, 20}},
        // A neighbour at 1.0 m whose only column is on storey 2: the viewer
        // takes only first-storey columns on a foundation, the printer the
        // node's first member on any storey (100 + 20 cm); its corner
        // (1.2, -0.2), r = 121.655, at 6.28 - atan(0.2 / 1.2): v = -121.655
        // sin(0.165149 + 0.003185) = -20.3821 to -y.
        {"storey 2 column",
         [](FootingLayout& t) {
             AddNode(2, 1);
             t.AddColumn(2, 2);
         },
         {0, 1, 20, 20, 20, 20},
         {0, 1, 20, 120, 20.3821, 20}},
        // A column at (-1, -1), 40 x 40: both programs place a corner down
        // to the left at 3.14 + atan(dy/dx):
        // the far corner (-1.2, -1.2), r = 169.706, at 3.14 + 0.785398 gives
        // u = -120.1910 to -x; the corner (-0.8, -1.2), r = 144.222, at
        // 3.14 + atan(1.5) gives v = -119.8724 to -y.
        {"column down to the left",
         [](FootingLayout& t) {
             AddNode(2, -1, 2);
             t.AddColumn(1, 2);
         },
         {0, 1, 120.1910, 20, 119.8724, 20},
         {0, 1, 120.1910, 20, 119.8724, 20}},
    };
    for (const Case& c : cases) {
        SetUp();
        c.setUp(*this);
        ExpectLayout(BuildFootingOutline(ViewerFootingOutlineRules, 1, true), c.viewer, std::string(c.name) + ", viewer");
        SetUp();
        c.setUp(*this);
        ExpectLayout(BuildFootingOutline(PrinterFootingOutlineRules, 1, true), c.printer,
                     std::string(c.name) + ", printer");
    }
}

// A first-storey column at (-2.4, -1.8) m under footing 1 (300 x 300) laid
// flush with the carried column's +x and +y faces, so that the footing runs
// from +0.2 to -2.8 m both ways and the neighbour stands on it. Its node is
// sqrt(2.4000001² + 1.79999995²) = 3.0000000477 m from the carried node (the
// axes hold singles), beyond the 3 m reach of a 300 cm footing in double but
// 3 m as a single. The printer measures in double and leaves it off (20 cm
// each way); measured as singles (the viewer's way, its 3 m group reach
// passed as a single too) it joins. Both place the corners by the rounded
// turns: (-2.6, -2.0),
// r = 328.024, at 3.14 + atan(2.0 / 2.6) gives u = -260.3182; (-2.2, -2.0),
// r = 297.321, at 3.14 + atan(2.0 / 2.2) gives v = -199.6494.
TEST_F(FootingLayout, ANeighbourAtTheFootingsReachInSingleOrDouble) {
    FootingOffsetModeX(1) = FootingOffsetModeY(1) = 1;
    common::Axes.YAxisTable[3] = {0, -1.8f, ""};
    AddNode(2, -2.4f, 3);
    AddColumn(1, 2);
    FootingOutlineRules single = PrinterFootingOutlineRules;
    single.SingleDistances = ViewerFootingOutlineRules.SingleDistances;
    ExpectLayout(BuildFootingOutline(PrinterFootingOutlineRules, 1, false), {0, 1, 20, 20, 20, 20}, "printer");
    ExpectLayout(BuildFootingOutline(single, 1, false), {0, 1, 260.3182, 20, 199.6494, 20}, "printer, single distances");
    ExpectLayout(BuildFootingOutline(ViewerFootingOutlineRules, 1, false), {0, 1, 260.3182, 20, 199.6494, 20}, "viewer");
}

TEST_F(FootingLayout, ARectangleWiderThanTenMetresHasNoExtentsOnScreen) {
    double w = 1200, d = 300;
    const FootingPlacement viewer = AlignedFootingRectangle(ViewerFootingOutlineRules, 1, 1, 1, 0, 0, w, d);
    EXPECT_EQ(viewer.ExtentNegX, 0);
    EXPECT_EQ(viewer.ExtentPosY, 0);
    const FootingPlacement printer = AlignedFootingRectangle(PrinterFootingOutlineRules, 1, 1, 1, 0, 0, w, d);
    EXPECT_NEAR(printer.ExtentNegX, 600, 1e-4);
    EXPECT_NEAR(printer.ExtentPosY, 150, 1e-4);
}

TEST_F(FootingLayout, TheGroupListsEachFurtherColumnWithItsNode) {
    AddNode(2, 1);
    const int c2 = AddColumn(1, 2);
    AddNode(3, 1.25f);  // a node on the footing without a column
    const FootingOutline o = BuildFootingOutline(ViewerFootingOutlineRules, 1, false);
    ASSERT_EQ(o.Group.size(), 1u);
    EXPECT_EQ(o.Group[0].Member, c2);
    EXPECT_EQ(o.Group[0].Entry, c2);
    EXPECT_EQ(o.Group[0].Node, 2);
    EXPECT_EQ(NodeFootingTop(2), 0);  // levels are the viewer's to record
}

}  // namespace
}  // namespace engineering
