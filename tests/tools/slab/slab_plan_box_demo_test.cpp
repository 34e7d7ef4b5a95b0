// The box of the slab plan of a slab of no group: its own four corners, so a
// slab with a skewed edge axis shows whole.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/axis_state.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "platform/gui/colors.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filetable.h"
#include "tools/startup/startup_fixture.h"
#include "common/helpers/lang_text.h"
#include "platform/gui/draw_recorder.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/slab/slab_plan.h"

namespace virmon::test {
namespace {

using F = model::SlabResultRecord;

class SlabPlanBoxDemo : public StartupFixture {
protected:
    gui::DialogResponder responder;
};

TEST_F(SlabPlanBoxDemo, ASkewedSlabOfNoGroupTakesInAllFourCorners) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const int slab = 1;
    const model::FloorEntry& e = model::Model.FloorTable[slab];
    F r;
    rt::Get(model::SlabResultFileNo, slab, r);
    ASSERT_EQ(r.Get(F::GroupCode) / 10, 0);
    // Turn the x-max axis: x = -0.5 y + c, through its old crossing with the
    // y-max axis, so its crossing with the y-min axis lies 0.5 (ymax - ymin)
    // beyond the (x-min, y-min)-(x-max, y-max) rectangle.
    const double yTop = common::AxisCrossY(e.V10, e.V12), xTop = common::AxisCrossX(e.V10, e.V12);
    common::AxisEntry& x2 = e.V10 > 1000 ? common::Axes.XAxisTable[e.V10 - 1000] : common::Axes.XAxisTable[e.V10];
    x2.Coefficient1 = -0.5f;
    x2.Coefficient2 = static_cast<float>(xTop + 0.5 * yTop);
    const double x0 = common::AxisCrossX(e.V9, e.V11);
    const double xFar = common::AxisCrossX(e.V10, e.V11);
    ASSERT_GT(xFar, xTop + 1);
    // The box runs from the slab's least x to xFar; the x-max margin is a
    // quarter of the width with a neighbour there, else 0.3 m.
    const double minX = std::min({x0, static_cast<double>(common::AxisCrossX(e.V9, e.V12))});
    const double w = xFar - minX;
    const double right = xFar + (r.Get(F::EdgeNeighbourSlab(2)) > 0 ? w / 4 : 0.3);
    window->EKR[1].Move(0, 0, 600, 400);
    gui::Picture& p = window->EKR[1].Surface();
    p.Resize(600, 400);
    SheetHost.ResultPictures[1] = &p;
    SheetHost.ResultPictureIndex = 1;
    ShowSlab(slab);
    SheetHost.ResultPictureIndex = 0;
    // The 20-pixel border lies beyond; the box's own right edge is inside.
    EXPECT_GT(SlabPlan.MaxX, right);
    EXPECT_LT(SlabPlan.MaxX, right + 20 / SlabPlan.Scale + 1e-6);
}

// A bulge beyond what its edge allows is limited to 500 L - 10 mm and kept so
// in the slab entry; one within the limit stays.
TEST_F(SlabPlanBoxDemo, ALimitedBulgeIsKeptInTheSlabEntry) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const int slab = 1;
    model::FloorEntry& e = model::Model.FloorTable[slab];
    const double L = common::AxisCrossX(e.V10, e.V11) - common::AxisCrossX(e.V9, e.V11);
    ASSERT_NEAR(L, 5, 1e-6);  // the front edge of the 5 x 4 m bay
    e.V17 = 30000;            // 500 x 5 - 10 = 2490 allowed
    e.V18 = 100;              // within 500 x 4 - 10 = 1990
    window->EKR[1].Move(0, 0, 600, 400);
    gui::Picture& p = window->EKR[1].Surface();
    p.Resize(600, 400);
    SheetHost.ResultPictures[1] = &p;
    SheetHost.ResultPictureIndex = 1;
    ShowSlab(slab);
    SheetHost.ResultPictureIndex = 0;
    EXPECT_EQ(e.V17, 2490);
    EXPECT_EQ(e.V18, 100);
}

// The bracket-rib share of a beam along the slab in work: the message names
// the beam and its share in percent; a later such beam replaces an earlier
// one; a share of 0 gives none.
TEST_F(SlabPlanBoxDemo, TheBracketRibShareOfTheLastBeamAlongTheSlab) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const int slab = 1;
    using BR = model::BeamRecord;
    const long long records = rt::LOF(model::BeamFileNo) / BR::Size;
    std::vector<int> along;
    for (int b = 1; b <= records && b <= model::Model.BeamCount; ++b) {
        BR r;
        rt::Get(model::BeamFileNo, b, r);
        if (r.Get(BR::LeftSlab) == slab || r.Get(BR::RightSlab) == slab) along.push_back(b);
    }
    ASSERT_GE(along.size(), 2u);
    auto share = [&](int b, float v) {
        BR r;
        rt::Get(model::BeamFileNo, b, r);
        r.Set(BR::BracketRibShare, v);
        rt::Put(model::BeamFileNo, b, r);
    };
    auto draw = [&] {
        window->EKR[1].Move(0, 0, 600, 400);
        gui::Picture& p = window->EKR[1].Surface();
        p.Resize(600, 400);
        SheetHost.ResultPictures[1] = &p;
        SheetHost.ResultPictureIndex = 1;
        MainState.CurrentMemberNumber = slab;
        SlabPlan.Message.clear();
        ShowSlab(slab);
        SheetHost.ResultPictureIndex = 0;
    };
    // 0.35 on the first, 0.125 on the second: 12.5 rounds to 12.
    share(along[0], 0.35f);
    share(along[1], 0.125f);
    draw();
    const std::string number = std::to_string(model::Model.BeamTable[along[1]].Number);
    EXPECT_EQ(SlabPlan.Message, common::ElementLetter("K") + number + common::LangText(" yükünün %", " loads %") + "12" +
                                    common::LangText("'i konsol nervür tarafından taşınmaktadır",
                                                     " is carried by the bracket ribbed"));
    // Only the first: 35 %.
    share(along[1], 0);
    draw();
    EXPECT_EQ(SlabPlan.Message, common::ElementLetter("K") + std::to_string(model::Model.BeamTable[along[0]].Number) +
                                    common::LangText(" yükünün %", " loads %") + "35" +
                                    common::LangText("'i konsol nervür tarafından taşınmaktadır",
                                                     " is carried by the bracket ribbed"));
    share(along[0], 0);
    draw();
    EXPECT_EQ(SlabPlan.Message, "");
}

// A 40 x 60 column at the slab's first corner, square to the axes and on its
// node: faces 20 cm either side along x and 30 cm along y, in the column
// black outline, at Int((node + offset ± face) · scale) pixels.
TEST_F(SlabPlanBoxDemo, AColumnByItsFaceDistances) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const int slab = 1;
    const model::FloorEntry& e = model::Model.FloorTable[slab];
    const int storey = e.Number / model::Model.SlabDivisor;
    const double nx = common::AxisCrossX(e.V9, e.V11), ny = common::AxisCrossY(e.V9, e.V11);
    int column = 0, node = 0;
    for (int i = 1; i <= model::Model.ColumnCount && column == 0; ++i) {
        const int number = model::Model.ColumnTable[i].Number;
        if (number / model::Model.ColumnDivisor != storey) continue;
        const int n = number - storey * model::Model.ColumnDivisor;
        const model::NodeEntry& d = model::Model.NodeTable[n];
        if (std::abs(common::AxisCrossX(d.XAxisId, d.YAxisId) - nx) < 0.01 &&
            std::abs(common::AxisCrossY(d.XAxisId, d.YAxisId) - ny) < 0.01) {
            column = i;
            node = n;
        }
    }
    ASSERT_GT(column, 0);
    model::ColumnEntry& c = model::Model.ColumnTable[column];
    c.SizeX = 40;
    c.SizeY = 60;
    c.V5 = 0;  // no surround
    model::NodeEntry& d = model::Model.NodeTable[node];
    d.Angle = 0;
    d.OffsetX = 0;
    d.OffsetY = 0;
    d.Kind = 0;
    window->EKR[1].Move(0, 0, 600, 400);
    gui::Picture& p = window->EKR[1].Surface();
    p.Resize(600, 400);
    SheetHost.ResultPictures[1] = &p;
    SheetHost.ResultPictureIndex = 1;
    gui::DrawRecorder rec;
    p.AttachRecorder(&rec);
    ShowSlab(slab);
    p.AttachRecorder(nullptr);
    SheetHost.ResultPictureIndex = 0;
    const double s = SlabPlan.Scale, x0 = nx + SlabPlan.OffsetX, y0 = ny + SlabPlan.OffsetY;
    auto px = [&](double v) { return std::floor(v * s); };
    // Corners (-a, -c), (b, -c), (b, d), (-a, d) with a = b = 20, c = d = 30.
    const std::vector<double> corners = {px(x0 - 0.2), px(y0 - 0.3), px(x0 + 0.2), px(y0 - 0.3),
                                         px(x0 + 0.2), px(y0 + 0.3), px(x0 - 0.2), px(y0 + 0.3)};
    int found = 0;
    for (const gui::DrawRecord& r : rec.OfKind(gui::DrawKind::Polygon)) {
        if (r.coords.size() < 8) continue;
        if (std::equal(corners.begin(), corners.end(), r.coords.begin())) {
            ++found;
            EXPECT_EQ(r.colour, gui::QBColor(0));  // the black outline
        }
    }
    EXPECT_EQ(found, 1);
    // Filled in the column colour (a point off the axis lines).
    EXPECT_EQ(p.GetPixel(static_cast<int>(px(x0 + 0.1)), static_cast<int>(px(y0 + 0.15))), gui::RGB(250, 95, 20));
}

}  // namespace
}  // namespace virmon::test
