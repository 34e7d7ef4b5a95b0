// The plan detail of a shear-wall panel drawn on the result picture of the
// demo's panels, read through the viewer's start-up: the end-zone bars and
// their hoops, which a masonry wall gets as any other, counted from the
// drawn circles and boxes.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <QImage>
#include <gtest/gtest.h>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/settings/viewer_settings.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/draw_recorder.h"
#include "platform/gui/picture.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/design/column_run_services.h"
#include "virmon/design/panel_run.h"
#include "virmon/design/member_bars.h"
#include "virmon/column_results/column_section_drawing.h"
#include "virmon/columns/bar_colours.h"
#include "platform/rt/convert.h"
#include "platform/rt/numtext.h"
#include "virmon/plan/plan_member_values.h"
#include "virmon/rebar_edit/editor_surfaces.h"
#include "virmon/sheets/fill_brushes.h"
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
    // The demo's first concrete panel standing alone on its axis: no end
    // columns, no overhangs, offset 0, rise `riseMm`. Returns the panel.
    static std::int32_t LonePanel(std::int16_t riseMm) {
        const std::int32_t panel = Panel(false);
        if (panel < 1) return 0;
        BR beam;
        rt::Get(BeamFileNo, panel, beam);
        beam.Set(BR::StartColumn, 0);
        beam.Set(BR::EndColumn, 0);
        for (const auto f : {BR::StartSupportOuter, BR::StartSupportInner, BR::EndSupportInner, BR::EndSupportOuter})
            beam.Set(f, 0.0f);
        rt::Put(BeamFileNo, panel, beam);
        model::BeamEntry& e = Model.BeamTable[panel];
        e.FaceOffset = 0;
        e.V16 = riseMm;
        return panel;
    }
    static double AxisLength(std::int32_t panel) {
        const model::BeamEntry& e = Model.BeamTable[panel];
        return std::hypot(common::AxisCrossX(e.LineAxis, e.EndAxis) - common::AxisCrossX(e.LineAxis, e.StartAxis),
                          common::AxisCrossY(e.LineAxis, e.EndAxis) - common::AxisCrossY(e.LineAxis, e.StartAxis));
    }
    static bool FirstFamily(std::int32_t panel) {
        const std::int32_t a = Model.BeamTable[panel].LineAxis;
        return a >= 1001 && a <= 2000;
    }
    static unsigned Rgb(gui::Color c) { return static_cast<unsigned>(c) & 0xFFFFFFu; }
    // The first panel whose material set (index at least 1) has kind `kind`
    // and steel class `steel`, made to stand alone on its axis as LonePanel.
    static std::int32_t LonePanelOfSet(int kind, float steel) {
        for (std::int32_t n = 1; n <= PanelRecords(); ++n) {
            C swl;
            rt::Get(PanelFileNo, n, swl);
            const std::int32_t b = swl.Get(C::PanelLink);
            if (b < 1) continue;
            const int set = Model.BeamTable[b].MaterialNumber;
            const auto& m = common::Materials.MaterialTable[set];
            if (set < 1 || m.V5 != kind || m.SteelClass != steel) continue;
            BR beam;
            rt::Get(BeamFileNo, b, beam);
            beam.Set(BR::StartColumn, 0);
            beam.Set(BR::EndColumn, 0);
            for (const auto f : {BR::StartSupportOuter, BR::StartSupportInner, BR::EndSupportInner, BR::EndSupportOuter})
                beam.Set(f, 0.0f);
            rt::Put(BeamFileNo, b, beam);
            Model.BeamTable[b].FaceOffset = 0;
            Model.BeamTable[b].V16 = 0;
            return b;
        }
        return 0;
    }
    // The 8 x 8 pixels from (x, y) show the brush's pattern, tiled from the
    // picture's origin.
    static bool ShowsPattern(const QImage& img, int x, int y, const gui::Brush& brush) {
        if (brush.kind != gui::Brush::Pattern || brush.pattern.isNull()) return false;
        for (int j = 0; j < 8; ++j)
            for (int i = 0; i < 8; ++i)
                if ((img.pixel(x + i, y + j) & 0xFFFFFFu) != (brush.pattern.pixel((x + i) % 8, (y + j) % 8) & 0xFFFFFFu))
                    return false;
        return true;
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

namespace virmon::test {
namespace {

// The web bars of a curved wall (no end zone, k = 3 bars a face) stand on
// the two face arcs through the chord ends xa = x0, xb = x0 + 100L*s:
// half chord h = 50L*s, rise t = rise/10 * s (sign changed on a first-family
// axis), so a rise of 250L mm gives t = h/2 and one of 800L mm is capped
// (0.999h < 1.6h) to t = h.
//   t = +h/2: d = (h^2 - h^2/4)/h = 3h/4, centre (xm, y0 - 3h/4), R = 5h/4;
//     the ends lie at atan(3/4) and pi - atan(3/4) from the centre, the
//     step (pi - 2atan(3/4))/4 = atan(1/2), atan(3/4) + atan(1/2) = atan 2, so
//     the three bars sit at atan 2, pi/2 and pi - atan 2:
//     (xm -+ rho/sqrt5, cy + 2rho/sqrt5) and (xm, cy + rho);
//   t = -h/2: the mirror about the chord: centre (xm, y0 + 3h/4), bars at
//     (xm -+ rho/sqrt5, cy - 2rho/sqrt5) and (xm, cy - rho);
//   t = +h (capped): centre (xm, y0), R = h, the half circle on the side of
//     the rise, from 0 to pi: bars at pi/4, pi/2, 3pi/4:
//     (xm -+ rho/sqrt2, y0 + rho/sqrt2), (xm, y0 + rho);
//   t = -h (capped): the half circle from pi to 2pi: bars at 5pi/4, 3pi/2,
//     7pi/4: (xm -+ rho/sqrt2, y0 - rho/sqrt2), (xm, y0 - rho).
// rho = R - (ymin + cv)s on one face and R - (ymax - cv)s on the other,
// ymin = -b/2, ymax = b/2. Every bar also lies within the drawn body.
// The body is the band between the arcs of radius R + bs/2 and R - bs/2
// about the same centre, sampled at its ends and its apex:
//   t = +h/2: the ends at sin = 3/5 from cy = y0 - 3h/4, so the inner arc's
//     ends are its highest points, y0 - 3h/4 + (5h/4 - bs/2)3/5 =
//     y0 - 0.3bs; lowest the outer apex y0 - 3h/4 + 5h/4 + bs/2 =
//     y0 + h/2 + bs/2; t = -h/2 the mirror image;
//   t = +h: from y0 (the ends) down to the outer apex y0 + h + bs/2;
//   t = -h: from y0 - h - bs/2 up to y0.
// The fit leaves room for it on that side, so it stays inside the picture.
TEST_F(PanelReinforcementDrawingTest, CurvedWallWebBarsOnTheFaceArcs) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    DesignPanels();
    const std::int32_t panel = LonePanel(0);
    ASSERT_GT(panel, 0);
    const double L = AxisLength(panel);
    ASSERT_GT(L, 0);
    ASSERT_NEAR(250 * L, std::round(250 * L), 1e-6) << "a whole number of mm for t = h/2";
    const double sign = FirstFamily(panel) ? -1 : 1;
    const double cv = MemberBars.Options.BarCover;
    const double r5 = std::sqrt(5.0), r2 = std::sqrt(2.0);
    const struct {
        double riseOverL;  // mm per m of axis, the sign that of t
        double dOverH, ROverH;
        double cosSide, sinSide;  // of the first bar, seen from the centre
        double side;              // +1 the arcs bulge towards +y, -1 towards -y
        double topH, topBs, bottomH, bottomBs;  // the body's extent: y0 + (.)h + (.)bs
    } cases[] = {
        {250, 0.75, 1.25, 1 / r5, 2 / r5, 1, 0, -0.3, 0.5, 0.5},
        {-250, 0.75, 1.25, 1 / r5, 2 / r5, -1, -0.5, -0.5, 0, 0.3},
        {800, 0, 1, 1 / r2, 1 / r2, 1, 0, 0, 1, 0.5},
        {-800, 0, 1, 1 / r2, 1 / r2, -1, -1, -0.5, 0, 0},
    };
    gui::Picture* p = CurrentResultPicture();
    ASSERT_NE(p, nullptr);
    model::BeamEntry& e = Model.BeamTable[panel];
    const double b = e.Width;
    for (const auto& c : cases) {
        e.V16 = static_cast<std::int16_t>(std::lround(sign * c.riseOverL * L));
        gui::DrawRecorder rec;
        p->AttachRecorder(&rec);
        double web = 3, edge = 0;
        DrawPanelReinforcement(panel, 0, web, 14, edge, 0);
        p->AttachRecorder(nullptr);
        const double s = PanelDetail.Scale, x0 = PanelDetail.X0, y0 = PanelDetail.Y0;
        const double h = 50 * L * s, xm = x0 + h;
        const double cy = y0 - c.side * c.dOverH * h, R = c.ROverH * h;
        const double r = std::max(1.0, 0.8 * s);
        std::vector<std::pair<double, double>> expected;
        for (const double rho : {R - (-b / 2 + cv) * s, R - (b / 2 - cv) * s}) {
            expected.push_back({xm - rho * c.cosSide, cy + c.side * rho * c.sinSide});
            expected.push_back({xm, cy + c.side * rho});
            expected.push_back({xm + rho * c.cosSide, cy + c.side * rho * c.sinSide});
        }
        // The body's vertical extent.
        double top = 1e9, bottom = -1e9;
        for (const gui::DrawRecord& q : rec.OfKind(gui::DrawKind::Polygon))
            for (std::size_t k = 1; k < q.coords.size(); k += 2) {
                top = std::min(top, q.coords[k]);
                bottom = std::max(bottom, q.coords[k]);
            }
        const double bs = b * s;
        EXPECT_NEAR(top, y0 + c.topH * h + c.topBs * bs, 1.5) << "rise/L " << c.riseOverL << " body top";
        EXPECT_NEAR(bottom, y0 + c.bottomH * h + c.bottomBs * bs, 1.5) << "rise/L " << c.riseOverL << " body bottom";
        EXPECT_GE(top, 0) << "rise/L " << c.riseOverL << " body above the picture";
        EXPECT_LE(bottom, p->ScaleHeight()) << "rise/L " << c.riseOverL << " body below the picture";
        int bars = 0;
        for (const gui::DrawRecord& q : rec.OfKind(gui::DrawKind::Circle))
            bars += Rgb(q.colour) == 0 && q.coords.size() >= 3 && std::fabs(q.coords[2] - r) < 0.01 &&
                    std::fabs(q.coords[1] - 10) > 0.5;  // not a legend chip
        EXPECT_EQ(bars, 6) << "rise/L " << c.riseOverL << "\n" << rec.Dump();
        for (const auto& [x, y] : expected) {
            bool found = false;
            for (const gui::DrawRecord& q : rec.OfKind(gui::DrawKind::Circle))
                found = found || (q.coords.size() >= 3 && std::fabs(q.coords[0] - x) < 0.6 && std::fabs(q.coords[1] - y) < 0.6);
            EXPECT_TRUE(found) << "rise/L " << c.riseOverL << ": no bar at (" << x << ", " << y << ")\n" << rec.Dump();
            EXPECT_GE(y, top - 1) << "rise/L " << c.riseOverL << " bar above the body";
            EXPECT_LE(y, bottom + 1) << "rise/L " << c.riseOverL << " bar below the body";
        }
    }
}

// The bar colours of a straight lone panel, read back from the picture at
// each bar's centre, and the legend. A web diameter below the bar table's
// first row in use and an end-zone diameter of 11 mm or less draw in code 7;
// 12 mm web and end-zone bars take the colour table entry of slot
// 12/2 - 4 = 2.
// Legend (m = last - first): the panel box (W - 60 - 20m, 5)-(W - 40, 25),
// chip j of radius 2 at (W - 50 - 20m + 20(j - first), 10) in the colour of
// its row's diameter. The message about the end zones added stands only on
// the panel design sheet's picture (result picture 1).
TEST_F(PanelReinforcementDrawingTest, BarColoursTheLegendChipsAndThePictureOfTheEndZoneMessage) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    DesignPanels();
    const std::int32_t panel = LonePanel(0);
    ASSERT_GT(panel, 0);
    const auto& bars = model::BarLibraries;
    const int first = std::max(static_cast<int>(bars.BarGroupFrom8[3]), 1);
    const int last = std::clamp(static_cast<int>(bars.BarGroupCount[3]), 0, 13);
    ASSERT_GE(last, first);
    const double firstDiameter = bars.BarTable[3][first];
    ASSERT_GT(firstDiameter, 2) << "room for a web diameter below the first row";
    ASSERT_LE(firstDiameter, 12);
    BarColourSlots colours;
    RebarColourOrder(colours);
    const unsigned seven = Rgb(RebarColour(7));
    const unsigned twelve = Rgb(RebarColour(colours[2]));
    ASSERT_NE(twelve, seven);
    gui::Picture* p = CurrentResultPicture();
    ASSERT_NE(p, nullptr);
    // The fill colours of the bars drawn (black circles other than the chips).
    const auto barColours = [&](double k, double dw, double n, double de) {
        gui::DrawRecorder rec;
        p->AttachRecorder(&rec);
        DrawPanelReinforcement(panel, 0, k, dw, n, de);
        p->AttachRecorder(nullptr);
        const double r = std::max(1.0, 0.8 * PanelDetail.Scale);
        std::vector<unsigned> out;
        for (const gui::DrawRecord& q : rec.OfKind(gui::DrawKind::Circle))
            if (Rgb(q.colour) == 0 && std::fabs(q.coords[2] - r) < 0.01 && std::fabs(q.coords[1] - 10) > 0.5)
                out.push_back(Rgb(p->GetPixel(static_cast<int>(std::lround(q.coords[0])),
                                              static_cast<int>(std::lround(q.coords[1])))));
        return out;
    };
    const struct {
        double k, dw, n, de;
        std::size_t count;  // web: 2k bars; end zones: 2 ends x 2 faces x 2
        unsigned colour;
    } cases[] = {
        {3, firstDiameter - 2, 0, 0, 6, seven},
        {3, 12, 0, 0, 6, twelve},
        {0, 0, 4, 10, 8, seven},
        {0, 0, 4, 11, 8, seven},
        {0, 0, 4, 12, 8, twelve},
    };
    SheetHost.ResultPictureIndex = 1;
    p = CurrentResultPicture();
    ASSERT_NE(p, nullptr);
    for (const auto& c : cases) {
        const std::vector<unsigned> got = barColours(c.k, c.dw, c.n, c.de);
        EXPECT_EQ(got.size(), c.count) << "dw " << c.dw << " de " << c.de;
        for (const unsigned g : got) EXPECT_EQ(g, c.colour) << "dw " << c.dw << " de " << c.de;
    }

    // The legend and the message, on result picture 1 and on another one.
    const std::string message = common::LangText("Baslik Kolonlari yetersiz", "End zones added in panel");
    for (const int picture : {1, 0, 2}) {
        SheetHost.ResultPictureIndex = picture;
        p = CurrentResultPicture();
        ASSERT_NE(p, nullptr) << picture;
        gui::DrawRecorder rec;
        p->AttachRecorder(&rec);
        double k = 3, n = 4;
        DrawPanelReinforcement(panel, 0, k, firstDiameter, n, 14);
        p->AttachRecorder(nullptr);
        int messages = 0;
        for (const std::string& t : rec.Texts()) messages += t.rfind(message, 0) == 0;
        EXPECT_EQ(messages, picture == 1 ? 1 : 0) << "picture " << picture << "\n" << rec.Dump();
        if (picture != 1) continue;
        const double W = p->ScaleWidth();
        const int m = last - first;
        int panels = 0;
        for (const gui::DrawRecord& q : rec.OfKind(gui::DrawKind::FilledBox))
            panels += std::fabs(q.coords[0] - (W - 60 - 20 * m)) < 0.5 && std::fabs(q.coords[1] - 5) < 0.5 &&
                      std::fabs(q.coords[2] - (W - 40)) < 0.5 && std::fabs(q.coords[3] - 25) < 0.5;
        EXPECT_EQ(panels, 1) << rec.Dump();
        for (int j = first; j <= last; ++j) {
            const double x = W - 50 - 20 * m + 20 * (j - first);
            int chips = 0;
            for (const gui::DrawRecord& q : rec.OfKind(gui::DrawKind::Circle))
                chips += std::fabs(q.coords[0] - x) < 0.5 && std::fabs(q.coords[1] - 10) < 0.5 &&
                         std::fabs(q.coords[2] - 2) < 0.01 && Rgb(q.colour) == 0;
            EXPECT_EQ(chips, 1) << "row " << j;
            const double dj = bars.BarTable[3][j];
            EXPECT_EQ(Rgb(p->GetPixel(static_cast<int>(x), 10)),
                      Rgb(RebarColour(colours[static_cast<int>(rt::Int(dj / 2 - 4))])))
                << "row " << j << " " << dj << " mm";
        }
    }
    SheetHost.ResultPictureIndex = 0;
}

// The panel's start column moved onto the axes of the panel's end crossing
// P2: then u = 100(P1.x - P2.x) = -100L and v = 0 on a panel along +x
// (alpha = 0), the column's angle beta = 0, and the column must land at the
// panel's end, x0 + 100L*s, shifted by its eccentricities.
//   rectangular, b x h, ex = 0, ey = 0: dx = dy = 0, shifts (100L, 0):
//     outline x from x0 + (100L - b/2)s to x0 + (100L + b/2)s,
//     y from y0 - (h/2)s to y0 + (h/2)s;
//   rectangular, ex = +100 mm, ey = -80 mm: dx = 10 - b/2, dy = h/2 - 8:
//     x from x0 + (100L + 10 - b)s to x0 + (100L + 10)s,
//     y from y0 - 8s to y0 + (h - 8)s;
//   circular, ex = +200 mm, ey = -150 mm: offset (20 + 100L, -15) cm, the
//     centre at (x0 + (100L + 20)s, y0 - 15s), the start's reference x.
TEST_F(PanelReinforcementDrawingTest, EndColumnsStandWhereTheirAxesCrossShiftedByTheirEccentricities) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    DesignPanels();
    const std::int32_t panel = Panel(false);
    ASSERT_GT(panel, 0);
    BR beam;
    rt::Get(BeamFileNo, panel, beam);
    const std::int32_t column = beam.Get(BR::StartColumn);
    ASSERT_GE(column, 1);
    // Only the start column; no overhangs, so that the fit stays simple.
    beam.Set(BR::EndColumn, 0);
    rt::Put(BeamFileNo, panel, beam);
    model::BeamEntry& e = Model.BeamTable[panel];
    e.FaceOffset = 0;
    e.V16 = 0;
    const double p1x = common::AxisCrossX(e.LineAxis, e.StartAxis), p1y = common::AxisCrossY(e.LineAxis, e.StartAxis);
    const double p2x = common::AxisCrossX(e.LineAxis, e.EndAxis), p2y = common::AxisCrossY(e.LineAxis, e.EndAxis);
    ASSERT_NEAR(p1y, p2y, 1e-9) << "a panel along x";
    ASSERT_GT(p2x, p1x);
    ASSERT_FALSE(FirstFamily(panel));
    const auto& axes = common::Axes;
    ASSERT_NEAR(axes.YAxisTable[std::clamp(e.LineAxis - 2000, 0, 1000)].Coefficient1, 0, 1e-12) << "alpha = 0";
    const double L = p2x - p1x;
    const long div = Model.ColumnDivisor > 0 ? Model.ColumnDivisor : 100;
    const long plan = Model.ColumnTable[column].Number % div;
    model::NodeEntry& node = Model.NodeTable[plan];
    if (node.XAxisId == e.StartAxis) node.XAxisId = e.EndAxis;
    else if (node.YAxisId == e.StartAxis) node.YAxisId = e.EndAxis;
    ASSERT_NEAR(common::AxisCrossX(node.XAxisId, node.YAxisId), p2x, 1e-9);
    ASSERT_NEAR(common::AxisCrossY(node.XAxisId, node.YAxisId), p2y, 1e-9);
    node.Angle = 0;
    const double b = Model.ColumnTable[column].SizeX, h = Model.ColumnTable[column].SizeY;
    ASSERT_GT(b, 0);
    ASSERT_GT(h, 0);
    gui::Picture* p = CurrentResultPicture();
    ASSERT_NE(p, nullptr);
    const struct {
        int kind, ex, ey;
        double left, right, top, bottom;  // cm from the crossing P1 (rectangles)
    } rectangles[] = {
        {1, 0, 0, 100 * L - b / 2, 100 * L + b / 2, -h / 2, h / 2},
        {1, 100, -80, 100 * L + 10 - b, 100 * L + 10, -8, h - 8},
    };
    for (const auto& c : rectangles) {
        node.Kind = c.kind;
        node.OffsetX = c.ex;
        node.OffsetY = c.ey;
        gui::DrawRecorder rec;
        p->AttachRecorder(&rec);
        double web = 0, edge = 0;
        DrawPanelReinforcement(panel, 0, web, 0, edge, 0);
        p->AttachRecorder(nullptr);
        const double s = PanelDetail.Scale, x0 = PanelDetail.X0, y0 = PanelDetail.Y0;
        // The column's outline: the polygon drawn after the wall body.
        const std::vector<gui::DrawRecord> polygons = rec.OfKind(gui::DrawKind::Polygon);
        ASSERT_GE(polygons.size(), 2u) << rec.Dump();
        const gui::DrawRecord& q = polygons.back();
        double xl = 1e9, xr = -1e9, yt = 1e9, yb = -1e9;
        for (std::size_t k = 0; k + 1 < q.coords.size(); k += 2) {
            xl = std::min(xl, q.coords[k]);
            xr = std::max(xr, q.coords[k]);
            yt = std::min(yt, q.coords[k + 1]);
            yb = std::max(yb, q.coords[k + 1]);
        }
        EXPECT_NEAR(xl, x0 + c.left * s, 1) << "ex " << c.ex;
        EXPECT_NEAR(xr, x0 + c.right * s, 1) << "ex " << c.ex;
        EXPECT_NEAR(yt, y0 + c.top * s, 1) << "ey " << c.ey;
        EXPECT_NEAR(yb, y0 + c.bottom * s, 1) << "ey " << c.ey;
        EXPECT_DOUBLE_EQ(PanelDetail.StartReferenceX, x0) << "a rectangle leaves xr";
    }
    node.Kind = 2;
    node.OffsetX = 200;
    node.OffsetY = -150;
    SectionDrawFrame = SectionDrawFrameState{};
    double web = 0, edge = 0;
    DrawPanelReinforcement(panel, 0, web, 0, edge, 0);
    const double s = PanelDetail.Scale;
    EXPECT_NEAR(SectionDrawFrame.X0, PanelDetail.X0 + (100 * L + 20) * s, 1e-3);  // single-precision angles
    EXPECT_NEAR(SectionDrawFrame.Y0, PanelDetail.Y0 - 15 * s, 1e-3);
    EXPECT_NEAR(PanelDetail.StartReferenceX, SectionDrawFrame.X0, 1e-3);
}

// The circular start column on the editor's own section picture, centred on
// P1 (x0, y0) with eccentricities 0, the panel alone on its axis (no end
// column, no overhangs): editor fit sx = (W - 80)/(100L), sy = H/b, so a
// picture 80 + 100L*S wide and high enough gives the scale S.
//   hoop radius (b/2 - cover + 1)S in QBColor 1, width round(S/2) + 1:
//     S = 2: width 2, drawn once; S = 4: width 3, drawn again at width 1
//     in RGB(3, 3, 255); S = 5: 2.5 rounds to the even 2, width 3;
//   n bars of radius 0.8S at angles i*2pi/n on radius (b/2 - cover)S;
//   S = 0 (a picture 80 wide): the bars get radius 2, all at (x0, y0).
// A linked column of smaller number standing on the same plan point swaps
// with the column: the circle is then the linked one's, of its own width.
TEST_F(PanelReinforcementDrawingTest, TheEditorsCircularEndColumnHoopBarsAndTheLinkedSwap) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    DesignPanels();
    const std::int32_t panel = Panel(false);
    ASSERT_GT(panel, 0);
    BR beam;
    rt::Get(BeamFileNo, panel, beam);
    const std::int32_t column = beam.Get(BR::StartColumn);
    ASSERT_GE(column, 1);
    beam.Set(BR::EndColumn, 0);
    for (const auto f : {BR::StartSupportOuter, BR::StartSupportInner, BR::EndSupportInner, BR::EndSupportOuter})
        beam.Set(f, 0.0f);
    rt::Put(BeamFileNo, panel, beam);
    model::BeamEntry& e = Model.BeamTable[panel];
    e.FaceOffset = 0;
    e.V16 = 0;
    const double L = AxisLength(panel);
    const long div = Model.ColumnDivisor > 0 ? Model.ColumnDivisor : 100;
    const long plan = Model.ColumnTable[column].Number % div;
    model::NodeEntry& node = Model.NodeTable[plan];
    node.Kind = 2;
    node.OffsetX = node.OffsetY = 0;
    node.Angle = 0;
    PlanMembers.Columns[column].CircleMark = 0;
    const double b = Model.ColumnTable[column].SizeX, cover = MemberBars.Options.BarCover;
    model::VerticalRebarRecord bars;
    rt::Get(model::VerticalRebarFileNo, column, bars);
    const int n = bars.Get(model::VerticalRebarRecord::MainBarCount);
    ASSERT_GT(n, 0) << "the demo column has bars";
    const auto saved = ColumnEditorSurfaces;
    const struct {
        double S;
        int hoopWidth;
        bool thinHoop;
        double barRadius;
    } cases[] = {{2, 2, false, 1.6}, {4, 3, true, 3.2}, {5, 3, true, 4}, {0, 1, false, 2}};
    for (const auto& c : cases) {
        gui::Picture section(static_cast<int>(std::lround(80 + 100 * L * c.S)), 600), form(900, 100);
        section.SetScaleMode(gui::vbPixels);
        form.SetScaleMode(gui::vbPixels);
        ColumnEditorSurfaces.Section = &section;
        ColumnEditorSurfaces.Form = &form;
        gui::DrawRecorder rec;
        section.AttachRecorder(&rec);
        double web = 0, edge = 0;
        DrawPanelReinforcement(panel, 1, web, 0, edge, 0);
        section.AttachRecorder(nullptr);
        ASSERT_NEAR(PanelDetail.Scale, c.S, 1e-9) << rec.Dump();
        const double x0 = PanelDetail.X0, y0 = PanelDetail.Y0;
        const double hoop = (b / 2 - cover + 1) * c.S;
        int hoops = 0, thin = 0, barsFound = 0;
        for (const gui::DrawRecord& q : rec.OfKind(gui::DrawKind::Circle)) {
            const bool centred = std::fabs(q.coords[0] - x0) < 0.01 && std::fabs(q.coords[1] - y0) < 0.01;
            if (c.S > 0 && centred && std::fabs(q.coords[2] - hoop) < 0.01) {
                if (Rgb(q.colour) == Rgb(gui::QBColor(1))) {
                    ++hoops;
                    EXPECT_EQ(q.width, c.hoopWidth) << "S " << c.S;
                } else if (Rgb(q.colour) == Rgb(gui::RGB(3, 3, 255))) {
                    ++thin;
                    EXPECT_EQ(q.width, 1);
                }
            }
            if (Rgb(q.colour) != 0 || std::fabs(q.coords[2] - c.barRadius) > 0.01) continue;
            for (int i = 1; i <= n; ++i) {
                const double f = i * 2 * 3.14159265358979323846 / n, rho = (b / 2 - cover) * c.S;
                // The picture keeps whole device pixels.
                barsFound += std::fabs(q.coords[0] - (x0 + rho * std::cos(f))) <= 0.5 &&
                             std::fabs(q.coords[1] - (y0 + rho * std::sin(f))) <= 0.5;
            }
        }
        if (c.S > 0) {
            EXPECT_EQ(hoops, 1) << "S " << c.S << "\n" << rec.Dump();
            EXPECT_EQ(thin, c.thinHoop ? 1 : 0) << "S " << c.S;
            EXPECT_EQ(barsFound, n) << "S " << c.S << "\n" << rec.Dump();
        } else {
            EXPECT_GE(barsFound, n) << "S 0: every bar at the centre, radius 2\n" << rec.Dump();
        }
    }

    // The swap: a smaller column number put on the same plan point, 20 cm
    // wider.
    ASSERT_GT(column, 1);
    const std::int32_t lower = column - 1;
    ASSERT_TRUE(Model.ColumnTable.InRange(lower));
    Model.ColumnTable[lower].Number = Model.ColumnTable[column].Number;
    Model.ColumnTable[lower].SizeX = static_cast<decltype(Model.ColumnTable[lower].SizeX)>(b + 20);
    PlanMembers.Columns[lower].CircleMark = 0;
    model::VerticalMemberRecord member;
    rt::Get(ColumnFileNo, column, member);
    member.Set(model::VerticalMemberRecord::LinkedMember, static_cast<std::int16_t>(lower));
    rt::Put(ColumnFileNo, column, member);
    gui::Picture section(static_cast<int>(std::lround(80 + 100 * L * 2)), 600), form(900, 100);
    section.SetScaleMode(gui::vbPixels);
    form.SetScaleMode(gui::vbPixels);
    ColumnEditorSurfaces.Section = &section;
    ColumnEditorSurfaces.Form = &form;
    gui::DrawRecorder rec;
    section.AttachRecorder(&rec);
    double web = 0, edge = 0;
    DrawPanelReinforcement(panel, 1, web, 0, edge, 0);
    section.AttachRecorder(nullptr);
    int wide = 0, own = 0;
    for (const gui::DrawRecord& q : rec.OfKind(gui::DrawKind::Circle)) {
        if (Rgb(q.colour) != Rgb(gui::QBColor(15))) continue;
        wide += std::fabs(q.coords[2] - (b + 20) * 2 / 2) < 0.01;
        own += std::fabs(q.coords[2] - b * 2 / 2) < 0.01;
    }
    EXPECT_EQ(wide, 2) << "the linked column's outer circle, drawn twice\n" << rec.Dump();
    EXPECT_EQ(own, 0) << rec.Dump();
    ColumnEditorSurfaces = saved;
}

// The em height a picture gives a text in `face` at `points`.
double EmOf(const char* face, double points) {
    gui::Picture q(100, 100);
    q.SetScaleMode(gui::vbPixels);
    gui::DrawRecorder rec;
    q.AttachRecorder(&rec);
    q.SetFontName(face);
    q.SetFontSize(points);
    q.SetCurrentX(0);
    q.SetCurrentY(0);
    q.Print("x");
    q.AttachRecorder(nullptr);
    const auto texts = rec.OfKind(gui::DrawKind::Text);
    return texts.empty() ? 0 : texts.front().fontSize;
}

// The end-zone line in the editor is the small writer's, as on the result
// pictures, drawn on the editor's section picture where the detail is:
// "Tahoma" 7 pt on a screen of scale 1, else 6 pt, its top-left 7 px above
// the point (x0 + 400, py(b/2) + 30), so at py(b/2) + 23, colour 11; n = 4,
// de = 14 gives "End zone bars :   4ø14" (its Turkish twin in a Turkish
// run). The panel stands alone on its
// axis (offset 0): xa = x0, ymax = b/2. Editor fit: a picture 80 + 100L*2
// wide gives the scale 2.
TEST_F(PanelReinforcementDrawingTest, TheEditorsEndZoneLineIsTheSmallWritersOnItsSectionPicture) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    DesignPanels();
    const std::int32_t panel = LonePanel(0);
    ASSERT_GT(panel, 0);
    const model::BeamEntry& e = Model.BeamTable[panel];
    const double L = AxisLength(panel);
    const auto saved = ColumnEditorSurfaces;
    const float savedScale = SheetHost.ScreenScale;
    const double em7 = EmOf("Tahoma", 7), em6 = EmOf("Tahoma", 6), em8 = EmOf("Tahoma", 8);
    ASSERT_NE(em7, em8);
    ASSERT_NE(em6, em8);
    const std::string zoneText = common::LangText("Başlık donatısı: ", "End zone bars :  ") + " 4\xF8" "14";
    const struct {
        float screenScale;
        double em;
    } cases[] = {{1.0f, em7}, {1.25f, em6}};
    for (const auto& c : cases) {
        SheetHost.ScreenScale = c.screenScale;
        gui::Picture section(static_cast<int>(std::lround(80 + 100 * L * 2)), 600), form(900, 100);
        section.SetScaleMode(gui::vbPixels);
        form.SetScaleMode(gui::vbPixels);
        ColumnEditorSurfaces.Section = &section;
        ColumnEditorSurfaces.Form = &form;
        gui::DrawRecorder rec, formRec;
        section.AttachRecorder(&rec);
        form.AttachRecorder(&formRec);
        double web = 0, edge = 4;
        DrawPanelReinforcement(panel, 1, web, 0, edge, 14);
        section.AttachRecorder(nullptr);
        form.AttachRecorder(nullptr);
        ASSERT_NEAR(PanelDetail.Scale, 2, 1e-9) << rec.Dump();
        const double pyMax = PanelDetail.Y0 + e.Width / 2.0 * 2;
        int zone = 0;
        for (const gui::DrawRecord& r : rec.OfKind(gui::DrawKind::Text)) {
            if (r.text != zoneText) continue;
            ++zone;
            EXPECT_EQ(r.font, "Tahoma");
            EXPECT_EQ(r.fontSize, c.em) << "screen scale " << c.screenScale;
            EXPECT_NEAR(r.coords[0], PanelDetail.X0 + 400, 1);
            EXPECT_NEAR(r.coords[1], pyMax + 23, 1) << "screen scale " << c.screenScale;
            EXPECT_EQ(Rgb(r.colour), Rgb(gui::QBColor(11)));
        }
        EXPECT_EQ(zone, 1) << rec.Dump();
        for (const gui::DrawRecord& r : formRec.OfKind(gui::DrawKind::Text))
            EXPECT_EQ(r.text.find("End zone"), std::string::npos) << "not on the editor's window";
    }
    SheetHost.ScreenScale = savedScale;
    ColumnEditorSurfaces = saved;
}

// The fit on the panel design sheet (mode 0: W = picture width, H = picture
// height - 100, margin 20, top 60) of the demo's concrete panel, b = 25, for
// each branch of the extents:
//   x: xmin = -100 x start overhang, xmax = 100(L + end overhang); xmin is
//      -100 when the start overhang or the start column length is above
//      1 m, xmax is 100(L + 1) when the end overhang is;
//   y: offset e = offset/10, its sign changed for a curved wall with a
//      positive rise, else on a first-family axis; e > 0 spans e - b .. e,
//      e < 0 spans e .. e + b; the rise r = rise/10, its sign changed on a
//      first-family axis; r > 0 spans ymin - b .. ymax + r, r < 0 spans
//      ymin + r .. ymax.
// Then sx = (W - 40)/(xmax - xmin), sy = H/(y extent), s the smaller;
// x0 = 20 - xmin*s + spare width/2, y0 = 60 - ylo*s + spare height/2.
// The start column face pa = x0 + 100a*s, a = the start column length at
// most 1 m, 0 without a start column, shows in the start hoop's left side
// pa + cv*s/2 (n = 4, de = 14).
TEST_F(PanelReinforcementDrawingTest, TheFitOfTheOverhangsOffsetRiseAndStartColumn) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    DesignPanels();
    const std::int32_t panel = Panel(false);
    ASSERT_GT(panel, 0);
    BR original;
    rt::Get(BeamFileNo, panel, original);
    const std::int32_t column = original.Get(BR::StartColumn);
    ASSERT_GE(column, 1) << "the demo panel has a start column";
    model::BeamEntry& e = Model.BeamTable[panel];
    e.Width = 25;
    const double L = AxisLength(panel);
    const bool first = FirstFamily(panel);
    gui::Picture* p = CurrentResultPicture();
    ASSERT_NE(p, nullptr);
    const double W = p->ScaleWidth(), H = p->ScaleHeight() - 100;
    const double cv = MemberBars.Options.BarCover;
    const struct {
        const char* what;
        float startOver, startLength, endOver;
        bool startColumn;
        std::int16_t offset, rise;
        double xmin, xmaxOverL;       // xmax - 100L
        double ylo2, yhi2, ylo1, yhi1;  // second-family axis, first-family axis
        double a;
    } cases[] = {
        {"overhangs 1.5 m", 1.5f, 0, 1.5f, false, 0, 0, -100, 100, -12.5, 12.5, -12.5, 12.5, 0},
        {"overhangs 0.5 / 0.3 m", 0.5f, 0, 0.3f, false, 0, 0, -50, 30, -12.5, 12.5, -12.5, 12.5, 0},
        {"offset 100 mm", 0, 0, 0, false, 100, 0, 0, 0, -15, 10, -10, 15, 0},
        {"rise +2000 mm", 0, 0, 0, false, 0, 2000, 0, 0, -37.5, 212.5, -212.5, 12.5, 0},
        {"rise -2000 mm", 0, 0, 0, false, 0, -2000, 0, 0, -212.5, 12.5, -37.5, 212.5, 0},
        {"rise +2000, offset 100", 0, 0, 0, false, 100, 2000, 0, 0, -35, 215, -210, 15, 0},
        {"start column 1.4 m", 0, 1.4f, 0, true, 0, 0, -100, 0, -12.5, 12.5, -12.5, 12.5, 1},
        {"start column 0.6 m", 0, 0.6f, 0, true, 0, 0, 0, 0, -12.5, 12.5, -12.5, 12.5, 0.6},
        {"no start column, 1.4 m", 0, 1.4f, 0, false, 0, 0, -100, 0, -12.5, 12.5, -12.5, 12.5, 0},
    };
    for (const auto& c : cases) {
        BR beam = original;
        beam.Set(BR::StartColumn, c.startColumn ? column : 0);
        beam.Set(BR::EndColumn, 0);
        beam.Set(BR::StartSupportOuter, c.startOver);
        beam.Set(BR::StartSupportInner, c.startLength);
        beam.Set(BR::EndSupportInner, 0.0f);
        beam.Set(BR::EndSupportOuter, c.endOver);
        rt::Put(BeamFileNo, panel, beam);
        e.FaceOffset = c.offset;
        e.V16 = c.rise;
        const double xmin = c.xmin, xmax = 100 * L + c.xmaxOverL;
        const double ylo = first ? c.ylo1 : c.ylo2, yhi = first ? c.yhi1 : c.yhi2;
        const double sx = (W - 40) / (xmax - xmin), sy = H / (yhi - ylo);
        const double s = std::min(sx, sy);
        const double x0 = 20 - xmin * s + std::max(0.0, W - 40 - (xmax - xmin) * s) / 2;
        const double y0 = 60 - ylo * s + std::max(0.0, H - (yhi - ylo) * s) / 2;
        PanelDetail = PanelDetailState{};
        gui::DrawRecorder rec;
        p->AttachRecorder(&rec);
        double web = 0, edge = 4;
        DrawPanelReinforcement(panel, 0, web, 0, edge, 14);
        p->AttachRecorder(nullptr);
        // The record keeps the lengths in single precision (0.3 m).
        EXPECT_NEAR(PanelDetail.Scale, s, 1e-6 * s) << c.what;
        EXPECT_NEAR(PanelDetail.X0, x0, 1e-3) << c.what;
        EXPECT_NEAR(PanelDetail.Y0, y0, 1e-3) << c.what;
        if (c.rise != 0) continue;  // the hoops of a straight wall
        const double ymin = ylo;  // no rise: the extent is the wall's
        const double pa = x0 + 100 * c.a * s, y1 = y0 + (ymin + cv) * s, half = cv * s / 2;
        int hoops = 0;
        for (const gui::DrawRecord& r : rec.OfKind(gui::DrawKind::Box))
            hoops += Rgb(r.colour) == 0 && std::fabs(r.coords[0] - (pa + half)) <= 1 &&
                     std::fabs(r.coords[1] - (y1 - half)) <= 1;
        EXPECT_EQ(hoops, 1) << c.what << "\n" << rec.Dump();
    }
    rt::Put(BeamFileNo, panel, original);
}

// The body's brush by material: on the result pictures brush 4 for wood
// (kind 5) and masonry, brush 0 for the sets of steel class 9 (kind 4),
// brush 1 for the others; in the editor brush 1 for every material. The
// panel stands alone on its axis (offset 0, no rise), so its body is the
// rectangle from x0 to x0 + 100L*s and from py(-b/2) to py(b/2); with no
// bars (counts 0) the 8 x 8 pixels about its middle show the brush.
TEST_F(PanelReinforcementDrawingTest, TheBodysBrushByMaterialAndMode) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    DesignPanels();
    ASSERT_TRUE(HaveFillBrushes());
    const std::int32_t timber = LonePanelOfSet(5, 10), thin = LonePanelOfSet(4, 2), concrete = LonePanel(0);
    ASSERT_GT(timber, 0);
    ASSERT_GT(thin, 0);
    ASSERT_GT(concrete, 0);
    const auto saved = ColumnEditorSurfaces;
    const struct {
        const char* what;
        std::int32_t panel;
        int mode, brush;
    } cases[] = {
        {"wood, sheet", timber, 0, 4},     {"wood, editor", timber, 1, 1},   {"steel class 9, sheet", thin, 0, 0},
        {"steel class 9, editor", thin, 1, 1}, {"concrete, sheet", concrete, 0, 1},
    };
    for (const auto& c : cases) {
        const double L = AxisLength(c.panel), b = Model.BeamTable[c.panel].Width;
        gui::Picture section(static_cast<int>(std::lround(80 + 100 * L * 2)), 600), form(900, 100);
        section.SetScaleMode(gui::vbPixels);
        form.SetScaleMode(gui::vbPixels);
        ColumnEditorSurfaces.Section = &section;
        ColumnEditorSurfaces.Form = &form;
        gui::Picture* p = c.mode == 1 ? &section : CurrentResultPicture();
        ASSERT_NE(p, nullptr);
        double web = 0, edge = 0;
        DrawPanelReinforcement(c.panel, c.mode, web, 0, edge, 0);
        const double s = PanelDetail.Scale;
        ASSERT_GT(b * s, 12) << c.what << ": a body high enough for the probe";
        const int x = static_cast<int>(PanelDetail.X0 + 50 * L * s) - 4, y = static_cast<int>(PanelDetail.Y0) - 4;
        for (int k = 0; k <= 4; ++k) {
            if (k == 2) continue;  // brush 2 is brush 1's pattern
            EXPECT_EQ(ShowsPattern(p->Image(), x, y, FillBrush(k)), k == c.brush) << c.what << ", brush " << k;
        }
    }
    ColumnEditorSurfaces = saved;
}

// A wood panel: both counts come back as 0, so no bar and no end-zone text
// is drawn however many the caller asked for, and the Turkish title is
// "P" + number + " PANELI DETAYI".
TEST_F(PanelReinforcementDrawingTest, AWoodPanelDrawsNoBars) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    DesignPanels();
    common::Language.EnglishFlag = 0;
    const std::int32_t timber = LonePanelOfSet(5, 10);
    ASSERT_GT(timber, 0);
    gui::Picture* p = CurrentResultPicture();
    ASSERT_NE(p, nullptr);
    gui::DrawRecorder rec;
    p->AttachRecorder(&rec);
    double web = 3, edge = 4;
    DrawPanelReinforcement(timber, 0, web, 10, edge, 14);
    p->AttachRecorder(nullptr);
    EXPECT_EQ(web, 0);
    EXPECT_EQ(edge, 0);
    const double r = std::max(1.0, 0.8 * PanelDetail.Scale);
    for (const gui::DrawRecord& q : rec.OfKind(gui::DrawKind::Circle))
        EXPECT_FALSE(Rgb(q.colour) == 0 && std::fabs(q.coords[2] - r) < 0.01 && q.coords[1] > 30)
            << "a bar at (" << q.coords[0] << ", " << q.coords[1] << ")";
    int titles = 0;
    const std::string title = "P" + rt::Str(Model.BeamTable[timber].Number) + " PANELI DETAYI";
    for (const gui::DrawRecord& q : rec.OfKind(gui::DrawKind::Text)) {
        titles += q.text == title;
        EXPECT_EQ(q.text.find(common::LangText("Başlık donatısı: ", "End zone bars :  ")), std::string::npos) << q.text;
    }
    EXPECT_EQ(titles, 1) << rec.Dump();
}

// The web bars of a panel of steel class 9 (kind 4), alone on its axis
// (offset 0, no rise, no end columns, no end zone: webStart = x0, webEnd =
// x0 + 100L*s), k = 3, dw = 10: one bar per position, not a pair, on the
// middle line less the radius: (py(-b/2 + cv) + py(b/2 - cv))/2 - r =
// y0 - r, r = max(1, 0.8s); then the band yc = y0 + r, filled in QBColor 6
// and outlined in black, from (webStart + 5, yc) to (webEnd - 5, yc + r),
// in the editor to (webEnd - 5, yc + 2).
//   PanBasOps 0, no columns: insets cv*s at both ends, g = 4 - 2 = 2,
//     j0 = 0: x = x0 + cv*s, x0 + 50L*s, x0 + 100L*s - cv*s;
//   PanBasOps 1: four equal gaps, x = x0 + 25L*s, 50L*s, 75L*s.
TEST_F(PanelReinforcementDrawingTest, TheWebBarsAndBandOfSteelClassNine) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    DesignPanels();
    const std::int32_t thin = LonePanelOfSet(4, 2);
    ASSERT_GT(thin, 0);
    const double L = AxisLength(thin), cv = MemberBars.Options.BarCover;
    const auto saved = ColumnEditorSurfaces;
    const std::uint8_t savedOps = model::Settings.PanBasOps;
    const struct {
        int mode;
        std::uint8_t ops;
    } cases[] = {{0, 0}, {1, 1}, {0, 1}};
    for (const auto& c : cases) {
        model::Settings.PanBasOps = c.ops;
        gui::Picture section(static_cast<int>(std::lround(80 + 100 * L * 2)), 600), form(900, 100);
        section.SetScaleMode(gui::vbPixels);
        form.SetScaleMode(gui::vbPixels);
        ColumnEditorSurfaces.Section = &section;
        ColumnEditorSurfaces.Form = &form;
        gui::Picture* p = c.mode == 1 ? &section : CurrentResultPicture();
        ASSERT_NE(p, nullptr);
        gui::DrawRecorder rec;
        p->AttachRecorder(&rec);
        double web = 3, edge = 0;
        DrawPanelReinforcement(thin, c.mode, web, 10, edge, 0);
        p->AttachRecorder(nullptr);
        const double s = PanelDetail.Scale, x0 = PanelDetail.X0, y0 = PanelDetail.Y0;
        const double r = std::max(1.0, 0.8 * s), start = x0, end = x0 + 100 * L * s;
        const std::vector<double> xs = c.ops == 0 ? std::vector<double>{start + cv * s, x0 + 50 * L * s, end - cv * s}
                                                  : std::vector<double>{x0 + 25 * L * s, x0 + 50 * L * s, x0 + 75 * L * s};
        int bars = 0, placed = 0;
        for (const gui::DrawRecord& q : rec.OfKind(gui::DrawKind::Circle)) {
            if (Rgb(q.colour) != 0 || std::fabs(q.coords[2] - r) > 0.01 || q.coords[1] < 30) continue;
            ++bars;
            for (const double x : xs)
                placed += std::fabs(q.coords[0] - x) <= 0.5 && std::fabs(q.coords[1] - (y0 - r)) <= 0.5;
        }
        EXPECT_EQ(bars, 3) << "mode " << c.mode << "\n" << rec.Dump();
        EXPECT_EQ(placed, 3) << "mode " << c.mode << "\n" << rec.Dump();
        const double yc = y0 + r, bottom = c.mode == 1 ? yc + 2 : yc + r;
        const auto band = [&](gui::DrawKind kind, gui::Color colour) {
            int n = 0;
            for (const gui::DrawRecord& q : rec.OfKind(kind))
                n += Rgb(q.colour) == Rgb(colour) && std::fabs(q.coords[0] - (start + 5)) <= 1 &&
                     std::fabs(q.coords[1] - yc) <= 1 && std::fabs(q.coords[2] - (end - 5)) <= 1 &&
                     std::fabs(q.coords[3] - bottom) <= 1;
            return n;
        };
        EXPECT_EQ(band(gui::DrawKind::FilledBox, gui::QBColor(6)), 1) << "mode " << c.mode << "\n" << rec.Dump();
        EXPECT_EQ(band(gui::DrawKind::Box, gui::RGB(0, 0, 0)), 1) << "mode " << c.mode << "\n" << rec.Dump();
    }
    model::Settings.PanBasOps = savedOps;
    ColumnEditorSurfaces = saved;
}

// A circular column drawn over its linked column (circle mark 1): in the
// editor the linked column named in the column's own record is drawn first
// at the column's centre, then the column. The start column of the panel,
// alone on its axis, centred on P1 (x0, y0), width b, scale S = 2; the
// linked column (a larger number, so no swap) is b + 20 wide. The outer
// circles in QBColor 15 (each drawing draws its outer circle twice):
//   mark 1: (b + 20)*2/2, (b + 20)*2/2, then b*2/2, b*2/2;
//   mark 0: b*2/2, b*2/2 only.
TEST_F(PanelReinforcementDrawingTest, ACircleMarkedColumnDrawsItsLinkedColumnFirst) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    DesignPanels();
    const std::int32_t panel = Panel(false);
    ASSERT_GT(panel, 0);
    BR beam;
    rt::Get(BeamFileNo, panel, beam);
    const std::int32_t column = beam.Get(BR::StartColumn);
    ASSERT_GE(column, 1);
    beam.Set(BR::EndColumn, 0);
    for (const auto f : {BR::StartSupportOuter, BR::StartSupportInner, BR::EndSupportInner, BR::EndSupportOuter})
        beam.Set(f, 0.0f);
    rt::Put(BeamFileNo, panel, beam);
    model::BeamEntry& e = Model.BeamTable[panel];
    e.FaceOffset = 0;
    e.V16 = 0;
    const double L = AxisLength(panel);
    const long div = Model.ColumnDivisor > 0 ? Model.ColumnDivisor : 100;
    model::NodeEntry& node = Model.NodeTable[Model.ColumnTable[column].Number % div];
    node.Kind = 2;
    node.OffsetX = node.OffsetY = 0;
    node.Angle = 0;
    const double b = Model.ColumnTable[column].SizeX;
    const std::int32_t under = column + 1;
    ASSERT_LE(under, Model.ColumnCount) << "an ordinary column above the start column";
    Model.ColumnTable[under].SizeX = static_cast<decltype(Model.ColumnTable[under].SizeX)>(b + 20);
    model::VerticalMemberRecord member;
    rt::Get(ColumnFileNo, column, member);
    member.Set(model::VerticalMemberRecord::LinkedMember, static_cast<std::int16_t>(under));
    rt::Put(ColumnFileNo, column, member);
    const auto saved = ColumnEditorSurfaces;
    const struct {
        int mark;
        std::vector<double> radii;
    } cases[] = {{1, {b + 20, b + 20, b, b}}, {0, {b, b}}};
    for (const auto& c : cases) {
        PlanMembers.Columns[column].CircleMark = static_cast<decltype(PlanMembers.Columns[column].CircleMark)>(c.mark);
        gui::Picture section(static_cast<int>(std::lround(80 + 100 * L * 2)), 600), form(900, 100);
        section.SetScaleMode(gui::vbPixels);
        form.SetScaleMode(gui::vbPixels);
        ColumnEditorSurfaces.Section = &section;
        ColumnEditorSurfaces.Form = &form;
        gui::DrawRecorder rec;
        section.AttachRecorder(&rec);
        double web = 0, edge = 0;
        DrawPanelReinforcement(panel, 1, web, 0, edge, 0);
        section.AttachRecorder(nullptr);
        ASSERT_NEAR(PanelDetail.Scale, 2, 1e-9);
        std::vector<double> radii;
        for (const gui::DrawRecord& q : rec.OfKind(gui::DrawKind::Circle)) {
            if (Rgb(q.colour) != Rgb(gui::QBColor(15))) continue;
            EXPECT_NEAR(q.coords[0], PanelDetail.X0, 0.5);
            EXPECT_NEAR(q.coords[1], PanelDetail.Y0, 0.5);
            radii.push_back(q.coords[2]);  // radius = width * S/2 with S = 2: the width
        }
        ASSERT_EQ(radii.size(), c.radii.size()) << "mark " << c.mark << "\n" << rec.Dump();
        for (std::size_t i = 0; i < radii.size(); ++i) EXPECT_NEAR(radii[i], c.radii[i], 0.01) << "mark " << c.mark << " #" << i;
    }
    ColumnEditorSurfaces = saved;
}

class PanelPolygonEndColumnTest : public PanelReinforcementDrawingTest {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = PanelReinforcementDrawingTest::Spec();
        s.polygonColumns = true;
        return s;
    }
};

// The demo's L-shaped polygon column, outline about its node (cm) (15, 15),
// (-45, 15), (-45, -15), (-15, -15), (-15, -45), (15, -45), put at the start
// of a panel along +x (alpha = 0) on the axes of the panel's end crossing P2
// (u = -100L, v = 0), angle 0, ex = +100 mm, ey = -50 mm: each corner
// moves by (ex/10 - u, ey/10 - v) = (10 + 100L, -5) cm and stands at
// (x0 + (x + 10 + 100L)s, y0 + (y - 5)s):
//   x from x0 + (100L - 35)s to x0 + (100L + 25)s,
//   y from y0 - 50s to y0 + 10s;
// the start's reference x stays x0.
TEST_F(PanelPolygonEndColumnTest, APolygonEndColumnStandsWhereItsAxesCross) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    DesignPanels();
    const std::int32_t panel = Panel(false);
    ASSERT_GT(panel, 0);
    // The polygon column: after the ordinary columns, with an outline.
    std::int32_t polygon = 0;
    for (std::int32_t c = Model.ColumnCount + 1; Model.ColumnTable.InRange(c) && polygon == 0; ++c) {
        const long k = c - Model.ColumnCount;
        if (k >= 1 && k <= 4001 && Model.PolygonColumnTable[k].OutlineTag >= 100) polygon = c;
    }
    ASSERT_GT(polygon, 0) << "the demo's polygon column";
    BR beam;
    rt::Get(BeamFileNo, panel, beam);
    const std::int32_t start = beam.Get(BR::StartColumn);
    ASSERT_GE(start, 1);
    beam.Set(BR::StartColumn, polygon);
    beam.Set(BR::EndColumn, 0);
    rt::Put(BeamFileNo, panel, beam);
    model::BeamEntry& e = Model.BeamTable[panel];
    e.FaceOffset = 0;
    e.V16 = 0;
    Model.ColumnTable[polygon].MaterialNumber = e.MaterialNumber;
    const double p1x = common::AxisCrossX(e.LineAxis, e.StartAxis), p1y = common::AxisCrossY(e.LineAxis, e.StartAxis);
    const double p2x = common::AxisCrossX(e.LineAxis, e.EndAxis), p2y = common::AxisCrossY(e.LineAxis, e.EndAxis);
    ASSERT_NEAR(p1y, p2y, 1e-9) << "a panel along x";
    ASSERT_GT(p2x, p1x);
    ASSERT_FALSE(FirstFamily(panel));
    const double L = p2x - p1x;
    const long div = Model.ColumnDivisor > 0 ? Model.ColumnDivisor : 100;
    const model::NodeEntry startNode = Model.NodeTable[Model.ColumnTable[start].Number % div];
    model::NodeEntry& node = Model.NodeTable[Model.ColumnTable[polygon].Number % div];
    ASSERT_NE(node.Kind, 1);
    ASSERT_NE(node.Kind, 2);
    node.XAxisId = startNode.XAxisId == e.StartAxis ? e.EndAxis : startNode.XAxisId;
    node.YAxisId = startNode.YAxisId == e.StartAxis ? e.EndAxis : startNode.YAxisId;
    ASSERT_NEAR(common::AxisCrossX(node.XAxisId, node.YAxisId), p2x, 1e-9);
    ASSERT_NEAR(common::AxisCrossY(node.XAxisId, node.YAxisId), p2y, 1e-9);
    node.Angle = 0;
    node.OffsetX = 100;
    node.OffsetY = -50;
    gui::Picture* p = CurrentResultPicture();
    ASSERT_NE(p, nullptr);
    gui::DrawRecorder rec;
    p->AttachRecorder(&rec);
    double web = 0, edge = 0;
    DrawPanelReinforcement(panel, 0, web, 0, edge, 0);
    p->AttachRecorder(nullptr);
    const double s = PanelDetail.Scale, x0 = PanelDetail.X0, y0 = PanelDetail.Y0;
    const std::vector<gui::DrawRecord> polygons = rec.OfKind(gui::DrawKind::Polygon);
    ASSERT_GE(polygons.size(), 2u) << rec.Dump();
    const gui::DrawRecord& q = polygons.back();
    // Six corners, the outline closed on its first.
    ASSERT_EQ(q.coords.size(), 14u) << rec.Dump();
    EXPECT_EQ(q.coords[12], q.coords[0]);
    EXPECT_EQ(q.coords[13], q.coords[1]);
    const double corners[6][2] = {{15, 15}, {-45, 15}, {-45, -15}, {-15, -15}, {-15, -45}, {15, -45}};
    for (const auto& c : corners) {
        bool found = false;
        for (std::size_t k = 0; k + 1 < q.coords.size(); k += 2)
            found = found || (std::fabs(q.coords[k] - (x0 + (c[0] + 10 + 100 * L) * s)) <= 1 &&
                              std::fabs(q.coords[k + 1] - (y0 + (c[1] - 5) * s)) <= 1);
        EXPECT_TRUE(found) << "corner (" << c[0] << ", " << c[1] << ")\n" << rec.Dump();
    }
    EXPECT_DOUBLE_EQ(PanelDetail.StartReferenceX, x0);
}

// A column's linked column of larger number is drawn over it as a polygon
// column, filled with brush 3 when the strength value of its set is above
// 2000, else brush 1; with no brushes the index falls to 0 (no pattern).
// The demo's L-shaped polygon column linked to the panel's start column,
// put on the start column's axes (u = v = 0), angle 0, no eccentricity:
// its square part (-15 .. 15 cm about its node) lies about (x0, y0), so the
// 8 x 8 pixels about (x0, y0) show its brush.
TEST_F(PanelPolygonEndColumnTest, ALinkedPolygonColumnTakesTheBrushOfItsStrength) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    DesignPanels();
    ASSERT_TRUE(HaveFillBrushes());
    const std::int32_t panel = Panel(false);
    ASSERT_GT(panel, 0);
    std::int32_t polygon = 0;
    for (std::int32_t c = Model.ColumnCount + 1; Model.ColumnTable.InRange(c) && polygon == 0; ++c) {
        const long k = c - Model.ColumnCount;
        if (k >= 1 && k <= 4001 && Model.PolygonColumnTable[k].OutlineTag >= 100) polygon = c;
    }
    ASSERT_GT(polygon, 0) << "the demo's polygon column";
    BR beam;
    rt::Get(BeamFileNo, panel, beam);
    const std::int32_t start = beam.Get(BR::StartColumn);
    ASSERT_GE(start, 1);
    ASSERT_LT(start, polygon) << "no swap";
    beam.Set(BR::EndColumn, 0);
    rt::Put(BeamFileNo, panel, beam);
    model::BeamEntry& e = Model.BeamTable[panel];
    e.FaceOffset = 0;
    e.V16 = 0;
    model::VerticalMemberRecord member;
    rt::Get(ColumnFileNo, start, member);
    member.Set(model::VerticalMemberRecord::LinkedMember, static_cast<std::int16_t>(polygon));
    rt::Put(ColumnFileNo, start, member);
    const long div = Model.ColumnDivisor > 0 ? Model.ColumnDivisor : 100;
    const model::NodeEntry startNode = Model.NodeTable[Model.ColumnTable[start].Number % div];
    model::NodeEntry& node = Model.NodeTable[Model.ColumnTable[polygon].Number % div];
    node.XAxisId = startNode.XAxisId;
    node.YAxisId = startNode.YAxisId;
    node.Angle = 0;
    node.OffsetX = node.OffsetY = 0;
    ASSERT_NEAR(common::AxisCrossX(node.XAxisId, node.YAxisId),
                common::AxisCrossX(e.LineAxis, e.StartAxis), 1e-9) << "the start column stands on P1";
    const int set = std::clamp<int>(Model.ColumnTable[polygon].MaterialNumber, 0, 10);
    auto& strength = common::Materials.MaterialTable[set].MaterialConcreteStrength;
    const auto savedStrength = strength;
    const gui::Brush one = FillBrush(1), three = FillBrush(3);
    gui::Picture* p = CurrentResultPicture();
    ASSERT_NE(p, nullptr);
    const struct {
        double strength;
        bool brushes;
        bool showsOne, showsThree;
    } cases[] = {{2000, true, true, false}, {2500, true, false, true}, {1500, false, false, false}};
    for (const auto& c : cases) {
        strength = static_cast<std::remove_reference_t<decltype(strength)>>(c.strength);
        if (!c.brushes) ForgetFillBrushes();
        double web = 0, edge = 0;
        DrawPanelReinforcement(panel, 0, web, 0, edge, 0);
        const int x = static_cast<int>(PanelDetail.X0) - 4, y = static_cast<int>(PanelDetail.Y0) - 4;
        ASSERT_GT(30 * PanelDetail.Scale, 12) << "the square part holds the probe";
        EXPECT_EQ(ShowsPattern(p->Image(), x, y, one), c.showsOne) << "strength " << c.strength;
        EXPECT_EQ(ShowsPattern(p->Image(), x, y, three), c.showsThree) << "strength " << c.strength;
        if (!c.brushes) MakeFillBrushes();
    }
    strength = savedStrength;
}

// The end-zone length ez, the web spacing, the web and end-zone bars and the
// hoops of a concrete panel alone on its axis (no columns: a = c = 0,
// pa = x0, pc = x0 + 100L*s), b = 25, k = 3 bars of 10, n bars of 14, on
// the panel sheet's picture. ez is the largest of the minimum, the
// thickness factor x b and the length factor x the clear length 100L:
//   min 40, factors 0, 0        -> ez = 40
//   min 10, factors 3.2, 0      -> ez = 3.2 x 25 = 80
//   min 10, factors 1, 0.24     -> ez = 0.24 x 100L = 24L (> 25 as L > 2)
// Web spacing (Lc - ez/50) x 100 / (k + 1) = (100L - 2ez)/4 cm; for L = 5,
// ez = 40: (500 - 80)/4 = 105 -> "Web rebar spacing   =105 cm" (ez = 80:
// 85, ez = 120: 65), and on a
// check sheet "Web bar R/C   : 2 x 3ø10/105".
// Web bars: PanBasOps 0, g = 4 > 2, both ends bare: insets cv*s, g = 2,
// j0 = 0, so x = x0 + ez*s + cv*s, x0 + 50L*s, x0 + 100L*s - ez*s - cv*s.
// Zone bars: n = 4 -> nf = 2, q = (webStart - pa)/1 = ez*s:
//   x0 + cv*s, x0 + cv*s + ez*s and x0 + 100L*s - cv*s, ... - ez*s,
// each at y1 = py(-12.5 + cv) and y2 = py(12.5 - cv); n = 5 adds one at
// (x0 + cv*s, y0) and one at (x0 + 100L*s - cv*s, y0).
// Hoops, e = cv*s/2: (x0 + e, y1 - e)-(x0 + ez*s + 3e, y2 + e) and
// (x0 + 100L*s - e, y1 - e)-(x0 + 100L*s - ez*s - 3e, y2 + e).
// A rise of 1000 mm: Lc = 2R atan(h/(R - 1)), h = L/2, R = (h^2 + 1)/2;
// L = 5: R = 3.625, Lc = 7.25 atan(2.5/2.625) = 5.517 m, ez = 40:
// (551.7 - 80)/4 = 117.9 -> "118".
TEST_F(PanelReinforcementDrawingTest, TheEndZoneLengthWebSpacingZoneBarsAndHoops) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    DesignPanels();
    const std::int32_t panel = LonePanel(0);
    ASSERT_GT(panel, 0);
    model::BeamEntry& e = Model.BeamTable[panel];
    e.Width = 25;
    const double L = AxisLength(panel);
    ASSERT_GT(L, 2) << "80 cm zones at both ends leave a web";
    const auto savedOptions = MemberBars.Options;
    const std::uint8_t savedOps = model::Settings.PanBasOps;
    model::Settings.PanBasOps = 0;
    const double cv = MemberBars.Options.BarCover;
    SheetHost.ResultPictureIndex = 1;
    gui::Picture* p = CurrentResultPicture();
    ASSERT_NE(p, nullptr);
    const struct {
        double minimum, thickness, length, n;
        std::int16_t rise;
        double ez;
    } cases[] = {
        {40, 0, 0, 4, 0, 40},
        {10, 3.2, 0, 4, 0, 80},
        {10, 1, 0.24, 5, 0, 24 * L},
        {40, 0, 0, 4, 1000, 40},
    };
    for (const auto& c : cases) {
        MemberBars.Options.EndZoneMinLength = c.minimum;
        MemberBars.Options.EndZoneThicknessFactor = c.thickness;
        MemberBars.Options.EndZoneLengthFactor = c.length;
        e.V16 = c.rise;
        double Lc = L;
        if (c.rise != 0) {
            const double h = L / 2, R = (h * h + 1) / 2;
            Lc = 2 * R * std::atan(h / (R - 1));
        }
        const double spacing = (100 * Lc - 2 * c.ez) / 4;
        ASSERT_GT(std::fabs(spacing - std::floor(spacing) - 0.5), 0.01) << "no tie in the rounding";
        const std::string number = std::to_string(std::lround(spacing));
        const std::string label = "ez " + std::to_string(c.ez) + " rise " + std::to_string(c.rise);

        gui::DrawRecorder rec;
        p->AttachRecorder(&rec);
        double web = 3, edge = c.n;
        DrawPanelReinforcement(panel, 0, web, 10, edge, 14);
        p->AttachRecorder(nullptr);
        const double s = PanelDetail.Scale, x0 = PanelDetail.X0, y0 = PanelDetail.Y0;
        int texts = 0;
        for (const gui::DrawRecord& r : rec.OfKind(gui::DrawKind::Text))
            texts += r.text == common::LangText("Govde donati araligi=", "Web rebar spacing   =") + number + " cm";
        EXPECT_EQ(texts, 1) << label << "\n" << rec.Dump();

        gui::DrawRecorder check;
        p->AttachRecorder(&check);
        web = 3, edge = c.n;
        DrawPanelReinforcement(panel, 2, web, 10, edge, 14);
        p->AttachRecorder(nullptr);
        int checkTexts = 0;
        for (const gui::DrawRecord& r : check.OfKind(gui::DrawKind::Text))
            checkTexts += r.text == common::LangText("Gövde donatısı: 2 x", "Web bar R/C   : 2 x") + " 3\xF8" "10/" + number;
        EXPECT_EQ(checkTexts, 1) << label << "\n" << check.Dump();
        if (c.rise != 0) continue;  // the curved wall's bars follow the arc

        // The bars and hoops of the sheet drawing.
        const double r = std::max(1.0, 0.8 * s), end = x0 + 100 * L * s, z = c.ez * s;
        const double y1 = y0 + (-12.5 + cv) * s, y2 = y0 + (12.5 - cv) * s;
        std::vector<std::pair<double, double>> want;
        for (const double x : {x0 + z + cv * s, x0 + 50 * L * s, end - z - cv * s,     // web
                               x0 + cv * s, x0 + cv * s + z, end - cv * s, end - cv * s - z})  // zones
            for (const double y : {y1, y2}) want.emplace_back(x, y);
        if (c.n == 5) {
            want.emplace_back(x0 + cv * s, y0);
            want.emplace_back(end - cv * s, y0);
        }
        std::vector<std::pair<double, double>> got;
        for (const gui::DrawRecord& q : rec.OfKind(gui::DrawKind::Circle))
            if (Rgb(q.colour) == 0 && std::fabs(q.coords[2] - r) <= 0.01 && q.coords[1] > 30)
                got.emplace_back(q.coords[0], q.coords[1]);
        EXPECT_EQ(got.size(), want.size()) << label << "\n" << rec.Dump();
        // The last zone bar and the first web bar share a place (both at
        // webStart + cv*s), so each place is counted as often as wanted.
        const auto near = [](const std::vector<std::pair<double, double>>& v, double x, double y) {
            return std::count_if(v.begin(), v.end(), [&](const auto& q) {
                return std::fabs(q.first - x) <= 0.5 && std::fabs(q.second - y) <= 0.5;
            });
        };
        for (const auto& [x, y] : want)
            EXPECT_EQ(near(got, x, y), near(want, x, y)) << label << " bar at (" << x << ", " << y << ")\n"
                                                         << rec.Dump();
        const double h = cv * s / 2;
        const double hoops[2][4] = {{x0 + h, y1 - h, x0 + z + 3 * h, y2 + h}, {end - h, y1 - h, end - z - 3 * h, y2 + h}};
        for (const auto& b : hoops) {
            int found = 0;
            for (const gui::DrawRecord& q : rec.OfKind(gui::DrawKind::Box))
                found += Rgb(q.colour) == 0 && std::fabs(q.coords[0] - b[0]) <= 0.5 &&
                         std::fabs(q.coords[1] - b[1]) <= 0.5 && std::fabs(q.coords[2] - b[2]) <= 0.5 &&
                         std::fabs(q.coords[3] - b[3]) <= 0.5;
            EXPECT_EQ(found, 1) << label << " hoop (" << b[0] << ", " << b[1] << ")-(" << b[2] << ", " << b[3]
                                << ")\n" << rec.Dump();
        }
    }
    e.V16 = 0;
    MemberBars.Options = savedOptions;
    model::Settings.PanBasOps = savedOps;
    SheetHost.ResultPictureIndex = 0;
}

// The courses and coats of a masonry panel (steel class 6) alone on its axis,
// straight, offset 0, on the panel sheet's picture with the pattern brushes:
// xa = x0, xb = x0 + 100L*s, ymin = -b/2, ymax = b/2, py(y) = y0 + y*s.
// Courses: n = Int(100L/30) (L = 5: 16), for i = 0 ... n at
// px_i = round(30i*s + x0) a black box (px_i + 1, py(-b/2) + 1)-
// (round(30s + px_i) - 1, py(b/2) - 1) and a grey (160) joint at px_i from
// py(-b/2) + 1 to py(b/2) - 1; one grey (192) box (x0 - 1, py(-b/2) - 1)-
// (x0 + 100L*s + 1, py(b/2) + 1).
// Coats, code 305: t1 = Int(305/100) = 3 on the ymin face, t2 = 305 - 300 =
// 5 on the ymax face; -305 exchanges them (t1 = 5, t2 = 3). Per face a
// centre line (128,64,160) from xa + 5 to xb - 5 at py(-b/2 - t1/2) - 5 and
// py(b/2 + t2/2) + 5; wires of radius 1.5 at px = round(15i*s + x0),
// i = 1 ... Int(100L/15) - 1 (L = 5: 32), y = py(-b/2 - t1/2) - 3 and
// py(b/2 + t2/2) + 3; at i = 1, 4, 7, ... an anchor line (255,174,201) from
// (px + 2, py(-b/2 - t1/2) - 6) to (px + 3, py(0)) and from
// (px - 2, py(b/2 + t2/2) + 6) to (px - 2, py(0)).
TEST_F(PanelReinforcementDrawingTest, TheMasonryCoursesAndTheCoatsOfTheCoatCode) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    ASSERT_TRUE(HaveFillBrushes());
    DesignPanels();
    const std::int32_t panel = Panel(true);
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
    const double L = AxisLength(panel), b = e.Width;
    ASSERT_GT(b, 0);
    SheetHost.ResultPictureIndex = 1;
    gui::Picture* p = CurrentResultPicture();
    ASSERT_NE(p, nullptr);
    const auto has = [](const gui::DrawRecorder& rec, gui::DrawKind kind, gui::Color colour,
                        std::vector<double> at) {
        int n = 0;
        for (const gui::DrawRecord& q : rec.OfKind(kind)) {
            if (Rgb(q.colour) != Rgb(colour) || q.coords.size() < at.size()) continue;
            bool same = true;
            for (std::size_t i = 0; i < at.size(); ++i) same = same && std::fabs(q.coords[i] - at[i]) <= 0.5;
            n += same;
        }
        return n;
    };
    const gui::Color wire = gui::RGB(128, 64, 160), anchor = gui::RGB(255, 174, 201);
    const struct {
        std::int16_t code;
        double t1, t2;
    } cases[] = {{305, 3, 5}, {-305, 5, 3}};
    for (const auto& c : cases) {
        e.V17 = c.code;
        gui::DrawRecorder rec;
        p->AttachRecorder(&rec);
        double web = 0, edge = 0;
        DrawPanelReinforcement(panel, 0, web, 0, edge, 0);
        p->AttachRecorder(nullptr);
        const double s = PanelDetail.Scale, x0 = PanelDetail.X0, y0 = PanelDetail.Y0;
        const auto py = [&](double y) { return y0 + y * s; };
        const double xb = x0 + 100 * L * s, lo = py(-b / 2), hi = py(b / 2);
        const std::string label = "code " + std::to_string(c.code) + "\n" + rec.Dump();

        const int courses = static_cast<int>(std::floor(100 * L / 30));
        for (int i = 0; i <= courses; ++i) {
            const double px = std::round(30 * i * s + x0);
            EXPECT_EQ(has(rec, gui::DrawKind::Box, gui::RGB(0, 0, 0), {px + 1, lo + 1, std::round(30 * s + px) - 1, hi - 1}),
                      1) << "course " << i << " " << label;
            EXPECT_EQ(has(rec, gui::DrawKind::Line, gui::RGB(160, 160, 160), {px, lo + 1, px, hi - 1}), 1)
                << "joint " << i << " " << label;
        }
        EXPECT_EQ(has(rec, gui::DrawKind::Box, gui::RGB(192, 192, 192), {x0 - 1, lo - 1, xb + 1, hi + 1}), 1) << label;

        const double low = py(-b / 2 - c.t1 / 2), high = py(b / 2 + c.t2 / 2);
        EXPECT_EQ(has(rec, gui::DrawKind::Line, wire, {x0 + 5, low - 5, xb - 5, low - 5}), 1) << label;
        EXPECT_EQ(has(rec, gui::DrawKind::Line, wire, {x0 + 5, high + 5, xb - 5, high + 5}), 1) << label;
        const int wires = static_cast<int>(std::floor(100 * L / 15)) - 1;
        int circles = 0;
        for (const gui::DrawRecord& q : rec.OfKind(gui::DrawKind::Circle)) circles += Rgb(q.colour) == Rgb(wire);
        EXPECT_EQ(circles, 2 * wires) << label;
        for (int i = 1; i <= wires; ++i) {
            const double px = std::round(15 * i * s + x0);
            EXPECT_EQ(has(rec, gui::DrawKind::Circle, wire, {px, low - 3, 1.5}), 1) << "wire " << i << " " << label;
            EXPECT_EQ(has(rec, gui::DrawKind::Circle, wire, {px, high + 3, 1.5}), 1) << "wire " << i << " " << label;
            const int anchors = i % 3 == 1 ? 1 : 0;
            EXPECT_EQ(has(rec, gui::DrawKind::Line, anchor, {px + 2, low - 6, px + 3, py(0)}), anchors)
                << "anchor " << i << " " << label;
            EXPECT_EQ(has(rec, gui::DrawKind::Line, anchor, {px - 2, high + 6, px - 2, py(0)}), anchors)
                << "anchor " << i << " " << label;
        }
    }
    e.V17 = 0;
    SheetHost.ResultPictureIndex = 0;
}

// The editor's legend, on the editor window, sized by the width W of its
// section picture, m = last - first bar-table row in use: the panel
// (W - 60 - 30m, 5)-(W - 20, 35), the chip of row j at
// (W - 45 - 30m + 30(j - first), 13), radius 4, black, and its label, the
// row's diameter as Str gives it (" 8"), at (chip x - 10, 22) in QBColor 1,
// "Tahoma" 7. E.g. rows 1 ... 13, W = 1080: m = 12, panel (660, 5)-
// (1060, 35), first chip (675, 13), its label at (665, 22).
TEST_F(PanelReinforcementDrawingTest, TheEditorsLegendOnTheEditorWindow) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    DesignPanels();
    const std::int32_t panel = LonePanel(0);
    ASSERT_GT(panel, 0);
    const auto& bars = model::BarLibraries;
    const int first = std::max(static_cast<int>(bars.BarGroupFrom8[3]), 1);
    const int last = std::clamp(static_cast<int>(bars.BarGroupCount[3]), 0, 13);
    ASSERT_GT(last, first) << "the demo's bar table has rows in use";
    const int m = last - first;
    const double L = AxisLength(panel);
    const auto saved = ColumnEditorSurfaces;
    gui::Picture section(static_cast<int>(std::lround(80 + 100 * L * 2)), 600), form(1200, 100);
    section.SetScaleMode(gui::vbPixels);
    form.SetScaleMode(gui::vbPixels);
    ColumnEditorSurfaces.Section = &section;
    ColumnEditorSurfaces.Form = &form;
    gui::DrawRecorder rec;
    form.AttachRecorder(&rec);
    double web = 0, edge = 0;
    DrawPanelReinforcement(panel, 1, web, 0, edge, 0);
    form.AttachRecorder(nullptr);
    const double W = section.ScaleWidth(), left = W - 60 - 30 * m, em7 = EmOf("Tahoma", 7);
    int panels = 0;
    for (const gui::DrawRecord& r : rec.OfKind(gui::DrawKind::FilledBox))
        panels += r.coords == std::vector<double>{left, 5, W - 20, 35};
    EXPECT_EQ(panels, 1) << rec.Dump();
    const auto lines = rec.OfKind(gui::DrawKind::Line);
    for (const std::vector<double>& edgeAt : {std::vector<double>{left, 5, W - 20, 5}, {left, 5, left, 35},
                                              {left, 35, W - 20, 35}, {W - 20, 5, W - 20, 35}})
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [&](const gui::DrawRecord& r) { return r.coords == edgeAt; }),
                  1)
            << edgeAt[0] << " " << edgeAt[1] << " " << edgeAt[2] << " " << edgeAt[3] << "\n" << rec.Dump();
    const auto circles = rec.OfKind(gui::DrawKind::Circle);
    const auto texts = rec.OfKind(gui::DrawKind::Text);
    for (int j = first; j <= last; ++j) {
        const double x = W - 45 - 30 * m + 30 * (j - first);
        EXPECT_EQ(std::count_if(circles.begin(), circles.end(),
                                [&](const gui::DrawRecord& r) {
                                    return r.coords.size() >= 3 && r.coords[0] == x && r.coords[1] == 13 &&
                                           r.coords[2] == 4 && Rgb(r.colour) == 0;
                                }),
                  1)
            << "chip " << j << "\n" << rec.Dump();
        const std::string label = rt::Str(bars.BarTable[3][j]);
        EXPECT_EQ(std::count_if(texts.begin(), texts.end(),
                                [&](const gui::DrawRecord& r) {
                                    return r.text == label && r.coords[0] == x - 10 && r.coords[1] == 22 &&
                                           r.font == "Tahoma" && r.fontSize == em7 &&
                                           Rgb(r.colour) == Rgb(gui::QBColor(1));
                                }),
                  1)
            << "label " << label << "\n" << rec.Dump();
    }
    ColumnEditorSurfaces = saved;
}

}  // namespace
}  // namespace virmon::test
