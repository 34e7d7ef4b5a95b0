// The plan detail of a shear-wall panel drawn on the result picture of the
// demo's panels, read through the viewer's start-up: the end-zone bars and
// their hoops, which a masonry wall gets as any other, counted from the
// drawn circles and boxes.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/materials.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/draw_recorder.h"
#include "platform/gui/picture.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/design/column_run_services.h"
#include "virmon/design/panel_run.h"
#include "virmon/column_results/column_section_drawing.h"
#include "platform/rt/numtext.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/wall/panel_reinforcement_drawing.h"

namespace virmon::test {
namespace {

using C = model::VerticalMemberRecord;
using BR = model::BeamRecord;

class PanelReinforcementDrawingTest : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.storeys = 6;
        s.panelWalls = s.shotcreteWalls = s.panelMaterials = s.rebarLibraries = true;
        return s;
    }
    void TearDown() override {
        PanelRun = PanelRunOptions{};
        StartupFixture::TearDown();
    }
    // The first panel of ".SWL" whose material set is (not) of steel class 6.
    static std::int32_t Panel(bool masonry) {
        for (std::int32_t n = 1; n <= PanelRecords(); ++n) {
            C swl;
            rt::Get(PanelFileNo, n, swl);
            const std::int32_t b = swl.Get(C::PanelLink);
            if (b < 1) continue;
            const int set = Model.BeamTable[b].MaterialNumber;
            if ((common::Materials.MaterialTable[set].SteelClass == 6) == masonry) return b;
        }
        return 0;
    }
    struct Counted {
        int circles = 0, boxes = 0;  // black bar outlines and black boxes
    };
    static Counted Draw(std::int32_t panel, double edgeCount, double edgeDiameter) {
        gui::Picture* p = CurrentResultPicture();
        EXPECT_NE(p, nullptr);
        if (!p) return {};
        gui::DrawRecorder rec;
        p->AttachRecorder(&rec);
        double web = 0, edge = edgeCount;
        DrawPanelReinforcement(panel, 0, web, 0, edge, edgeDiameter);
        p->AttachRecorder(nullptr);
        Counted c;
        for (const gui::DrawRecord& r : rec.OfKind(gui::DrawKind::Circle))
            c.circles += (static_cast<unsigned>(r.colour) & 0xFFFFFFu) == 0;
        for (const gui::DrawRecord& r : rec.OfKind(gui::DrawKind::Box))
            c.boxes += (static_cast<unsigned>(r.colour) & 0xFFFFFFu) == 0;
        return c;
    }
};

// End-zone bars per face nf = Int(n / 2), at least 2, at both ends in both
// faces, and one more on the middle line at each end for an odd count; two
// black hoops, one per end:
//   n = 4: nf = 2 -> 2 ends x 2 bars x 2 faces = 8 bars, 2 hoops
//   n = 5: nf = 2 -> 8 + 2 middle bars = 10 bars, 2 hoops
//   n = 2: nf = 2 (at least 2) -> 8 bars, 2 hoops
//   n = 6: nf = 3 -> 12 bars, 2 hoops
TEST_F(PanelReinforcementDrawingTest, EndZoneBarsAndHoopsOfMasonryAndConcreteWalls) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    DesignPanels();
    const struct {
        double n;
        int bars;
    } cases[] = {{4, 8}, {5, 10}, {2, 8}, {6, 12}};
    for (const bool masonry : {true, false}) {
        const std::int32_t panel = Panel(masonry);
        ASSERT_GT(panel, 0) << (masonry ? "masonry" : "concrete");
        const Counted none = Draw(panel, 0, 14);
        for (const auto& c : cases) {
            const Counted with = Draw(panel, c.n, 14);
            EXPECT_EQ(with.circles - none.circles, c.bars) << (masonry ? "masonry" : "concrete") << " n=" << c.n;
            EXPECT_EQ(with.boxes - none.boxes, 2) << (masonry ? "masonry" : "concrete") << " n=" << c.n;
        }
    }
}

// The texts of the detail on the panel design sheet's picture (result
// picture 1), straight wall on its axis (offset 0, no rise): ymax = b/2 and
// xa = x0 (the start column face lies at or right of x0). The title is the
// sheets' title writer's: "P" + number at (20, 3), "Microsoft Sans Serif",
// RGB(240, 66, 74). The bar texts are the small writer's, whose top-left
// lies 7 px above the given point:
//   end-zone bars   (x0 + 400, py(b/2) + 30 - 7 = py(b/2) + 23), colour 11
//   end zones added (x0 + 150, py(b/2) + 60 - 7 = py(b/2) + 53), colour 14
//   web spacing     (x0 + 150, py(b/2) + 30 - 7 = py(b/2) + 23), colour 11
// and each legend label at (chip x - 5, 22 - 7 = 15), chip x =
// W - 50 - 20m + 20(j - first), colour 1.
TEST_F(PanelReinforcementDrawingTest, TitleAndBarTextsStandWhereTheSheetWritersPutThem) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    DesignPanels();
    const std::int32_t panel = Panel(false);
    ASSERT_GT(panel, 0);
    model::BeamEntry& e = Model.BeamTable[panel];
    e.FaceOffset = 0;
    e.V16 = 0;
    SheetHost.ResultPictureIndex = 1;
    gui::Picture* p = CurrentResultPicture();
    ASSERT_NE(p, nullptr);
    gui::DrawRecorder rec;
    p->AttachRecorder(&rec);
    double web = 3, edge = 4;
    DrawPanelReinforcement(panel, 0, web, 10, edge, 14);
    p->AttachRecorder(nullptr);
    const double pyMax = PanelDetail.Y0 + e.Width / 2.0 * PanelDetail.Scale;
    const auto colour = [](gui::Color c) { return static_cast<unsigned>(c) & 0xFFFFFFu; };
    const std::string title = "P" + rt::Str(e.Number) + " PANEL";
    int titles = 0, zone = 0, added = 0, spacing = 0, labels = 0;
    const auto& bars = model::BarLibraries;
    const int first = std::max(static_cast<int>(bars.BarGroupFrom8[3]), 1);
    const int last = std::clamp(static_cast<int>(bars.BarGroupCount[3]), 0, 13);
    ASSERT_GE(last, first) << "the demo's bar table has rows in use";
    const double W = p->ScaleWidth();
    for (const gui::DrawRecord& r : rec.OfKind(gui::DrawKind::Text)) {
        ASSERT_EQ(r.coords.size(), 2u);
        const double x = r.coords[0], y = r.coords[1];
        if (r.text.rfind(title, 0) == 0) {
            ++titles;
            EXPECT_EQ(x, 20);
            EXPECT_EQ(y, 3);
            EXPECT_EQ(r.font, "Microsoft Sans Serif");
            EXPECT_EQ(colour(r.colour), colour(gui::RGB(240, 66, 74)));
        } else if (r.text.find("4\xF8" "14") != std::string::npos) {
            ++zone;
            EXPECT_NEAR(x, PanelDetail.X0 + 400, 1);
            EXPECT_NEAR(y, pyMax + 23, 1);
            EXPECT_EQ(colour(r.colour), colour(gui::QBColor(11)));
        } else if (r.text.find("anel") != std::string::npos) {
            ++added;
            EXPECT_NEAR(x, PanelDetail.X0 + 150, 1);
            EXPECT_NEAR(y, pyMax + 53, 1);
            EXPECT_EQ(colour(r.colour), colour(gui::QBColor(14)));
        } else if (r.text.size() > 3 && r.text.substr(r.text.size() - 3) == " cm") {
            ++spacing;
            EXPECT_NEAR(x, PanelDetail.X0 + 150, 1);
            EXPECT_NEAR(y, pyMax + 23, 1);
            EXPECT_EQ(colour(r.colour), colour(gui::QBColor(11)));
        } else if (colour(r.colour) == colour(gui::QBColor(1))) {
            const int j = first + labels;
            ++labels;
            if (j > last) continue;
            EXPECT_EQ(r.text, rt::Str(bars.BarTable[3][j]));
            EXPECT_NEAR(x, W - 50 - 20 * (last - first) + 20 * (j - first) - 5, 1) << r.text;
            EXPECT_NEAR(y, 15, 1) << r.text;
        }
    }
    EXPECT_EQ(titles, 1) << rec.Dump();
    EXPECT_EQ(zone, 1) << rec.Dump();
    EXPECT_EQ(added, 1) << rec.Dump();
    EXPECT_EQ(spacing, 1) << rec.Dump();
    EXPECT_EQ(labels, last - first + 1) << rec.Dump();

    // The check sheets' web text "... 2 x 3ø10/..." at (x0 + 150, py(b/2) + 23)
    // of the check-sheet frame; no title there.
    rec.Clear();
    p->AttachRecorder(&rec);
    DrawPanelReinforcement(panel, 2, web, 10, edge, 14);
    p->AttachRecorder(nullptr);
    const double pyMax2 = PanelDetail.Y0 + e.Width / 2.0 * PanelDetail.Scale;
    int webTexts = 0;
    for (const gui::DrawRecord& r : rec.OfKind(gui::DrawKind::Text)) {
        EXPECT_NE(r.text.rfind(title, 0), 0u) << r.text;
        if (r.text.find("2 x 3\xF8" "10/") == std::string::npos) continue;
        ++webTexts;
        EXPECT_NEAR(r.coords[0], PanelDetail.X0 + 150, 1);
        EXPECT_NEAR(r.coords[1], pyMax2 + 23, 1);
    }
    EXPECT_EQ(webTexts, 1) << rec.Dump();
    SheetHost.ResultPictureIndex = 0;
}

// The fit of a straight panel on its axis with no overhangs and no end
// columns (offset 0): x from 0 to 100L, y from -b/2 to b/2.
//   sheet mode (0): W = picture width, H = picture height - 100, margin 20,
//     top 60: sx = (W - 40)/(100L), sy = H/b, s = the smaller;
//     x0 = 20 + (W - 40 - 100L*s)/2, y0 = 60 + (b/2)s + (H - b*s)/2;
//   check sheet (2): W = 0.7 * picture width, H = 200, top 80, no centring:
//     x0 = 20, y0 = 80 + (b/2)s + (200 - b*s)/2.
// b = 25: the length sets the scale in the check sheet (sy = 200/25 = 8);
// b = 400: the thickness does (sy = 200/400 = 0.5), leaving spare width
// that the check sheet does not share out. Without end columns both
// reference x values are x0.
TEST_F(PanelReinforcementDrawingTest, TheFitOfAStraightPanelWithoutEndColumns) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    DesignPanels();
    const std::int32_t panel = Panel(false);
    ASSERT_GT(panel, 0);
    BR beam;
    rt::Get(BeamFileNo, panel, beam);
    beam.Set(BR::StartColumn, 0);
    beam.Set(BR::EndColumn, 0);
    for (const auto f : {BR::StartSupportOuter, BR::StartSupportInner, BR::EndSupportInner, BR::EndSupportOuter})
        beam.Set(f, 0.0f);
    rt::Put(BeamFileNo, panel, beam);
    model::BeamEntry& e = Model.BeamTable[panel];
    e.FaceOffset = 0;
    e.V16 = 0;
    const double L = std::hypot(common::AxisCrossX(e.LineAxis, e.EndAxis) - common::AxisCrossX(e.LineAxis, e.StartAxis),
                                common::AxisCrossY(e.LineAxis, e.EndAxis) - common::AxisCrossY(e.LineAxis, e.StartAxis));
    ASSERT_GT(L, 0);
    gui::Picture* p = CurrentResultPicture();
    ASSERT_NE(p, nullptr);
    const double width = p->ScaleWidth(), height = p->ScaleHeight();
    const struct {
        int mode;
        double b;
    } cases[] = {{0, 25}, {2, 25}, {0, 400}, {2, 400}};
    for (const auto& c : cases) {
        const int mode = c.mode;
        e.Width = static_cast<std::int16_t>(c.b);
        const double W = mode == 0 ? width : 0.7 * width, H = mode == 0 ? height - 100 : 200;
        const double top = mode == 0 ? 60 : 80;
        const double sx = (W - 40) / (100 * L), sy = H / c.b;
        const double s = std::min(sx, sy);
        const double x0 = mode == 0 ? 20 + (W - 40 - 100 * L * s) / 2 : 20;
        const double y0 = top + c.b / 2 * s + (H - c.b * s) / 2;
        PanelDetail = PanelDetailState{};
        double web = 0, edge = 0;
        DrawPanelReinforcement(panel, mode, web, 0, edge, 0);
        if (c.b == 400) {
            EXPECT_LT(sy, sx) << "the thickness sets the scale";
        }
        EXPECT_NEAR(PanelDetail.Scale, s, 1e-9) << "mode " << mode << " b=" << c.b;
        EXPECT_NEAR(PanelDetail.X0, x0, 1e-6) << "mode " << mode << " b=" << c.b;
        EXPECT_NEAR(PanelDetail.Y0, y0, 1e-6) << "mode " << mode << " b=" << c.b;
        EXPECT_NEAR(PanelDetail.StartReferenceX, x0, 1e-6) << "mode " << mode << " b=" << c.b;
        EXPECT_NEAR(PanelDetail.EndReferenceX, x0, 1e-6) << "mode " << mode << " b=" << c.b;
    }
}

// A circular start column on the result picture is the column sheet's
// circular section at the detail's scale: with the column centred on the
// panel's start crossing (eccentricities 0, u = v = 0) its centre is the
// detail origin (x0, y0) and the reference x of the start is x0.
TEST_F(PanelReinforcementDrawingTest, ACircularStartColumnIsTheColumnSheetsCircleAtTheDetailScale) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    DesignPanels();
    const std::int32_t panel = Panel(false);
    ASSERT_GT(panel, 0);
    BR beam;
    rt::Get(BeamFileNo, panel, beam);
    const std::int32_t column = beam.Get(BR::StartColumn);
    ASSERT_GE(column, 1);
    const long div = Model.ColumnDivisor > 0 ? Model.ColumnDivisor : 100;
    const long plan = Model.ColumnTable[column].Number % div;
    ASSERT_GE(plan, 1);
    model::NodeEntry& node = Model.NodeTable[plan];
    const model::BeamEntry& e = Model.BeamTable[panel];
    ASSERT_NEAR(common::AxisCrossX(node.XAxisId, node.YAxisId), common::AxisCrossX(e.LineAxis, e.StartAxis), 1e-9);
    ASSERT_NEAR(common::AxisCrossY(node.XAxisId, node.YAxisId), common::AxisCrossY(e.LineAxis, e.StartAxis), 1e-9);
    node.Kind = 2;
    node.OffsetX = node.OffsetY = 0;
    SectionDrawFrame = SectionDrawFrameState{};
    Draw(panel, 0, 0);
    EXPECT_DOUBLE_EQ(SectionDrawFrame.Scale, PanelDetail.Scale);
    EXPECT_DOUBLE_EQ(SectionDrawFrame.X0, PanelDetail.X0);
    EXPECT_DOUBLE_EQ(SectionDrawFrame.Y0, PanelDetail.Y0);
    EXPECT_DOUBLE_EQ(PanelDetail.StartReferenceX, PanelDetail.X0);
}

}  // namespace
}  // namespace virmon::test
