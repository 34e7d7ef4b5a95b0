// The bar lines of the slab reinforcement plan on the demo building: the
// inner and far end lines, the walk over the neighbours that continue the
// slab, the extension spans, the one-sixth offsets, the distribution bars of
// a ribbed slab and the group digit that keeps the Y bars in the slab.
//
// Demo "0", storey 1: slabs 1..3 along x (0..5, 5..10, 10..15 m) over
// slabs 4..6, each 5 x 4 m; slab 1's neighbours are 2 (x-max) and 4 (y-max).

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/helpers/axis_state.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/draw_recorder.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/slab/slab_plan.h"

namespace virmon::test {
namespace {

using F = model::SlabResultRecord;
using D = model::SlabDesignRecord;

class SlabPlanBarsDemo : public StartupFixture {
protected:
    gui::DialogResponder responder;

    F Result(int slab) {
        F r;
        rt::Get(model::SlabResultFileNo, slab, r);
        return r;
    }
    void Put(int slab, const F& r) { rt::Put(model::SlabResultFileNo, slab, r); }

    // Outer support widths x-min, x-max, y-min, y-max of a slab.
    void Widths(int slab, float a, float b, float c, float d) {
        F r = Result(slab);
        r.Set(F::EdgeHalfWidthX1Start, a);
        r.Set(F::EdgeHalfWidthX2End, b);
        r.Set(F::EdgeHalfWidthY1Start, c);
        r.Set(F::EdgeHalfWidthY2End, d);
        Put(slab, r);
    }

    // Slab 1's bars: X straight 10/15, Y straight 12/20, additional bars
    // 8/25 over every support, no bent bars, standard form 1.
    void Bars(int slab, float need) {
        D d;
        rt::Get(model::SlabDesignFileNo, slab, d);
        d.Set(D::AsxLeft, need);
        d.Set(D::AsxRight, need);
        d.Set(D::AsyLeft, need);
        d.Set(D::AsyRight, need);
        d.Set(D::XMeshIndex, 1);
        d.Set(D::YMeshIndex, 1);
        d.Set(D::XStraightCode, 10);
        d.Set(D::XStraightSpacing, 15);
        d.Set(D::YStraightCode, 12);
        d.Set(D::YStraightSpacing, 20);
        d.Set(D::XBentDiameter, 0);
        d.Set(D::YBentDiameter, 0);
        for (auto c : {D::XLeftAddCode, D::XRightAddCode, D::YLeftAddCode, D::YRightAddCode}) d.Set(c, 8);
        for (auto c : {D::XLeftAddSpacing, D::XRightAddSpacing, D::YLeftAddSpacing, D::YRightAddSpacing})
            d.Set(c, 25);
        d.Set(D::TopBarCode, 8);
        d.Set(D::TopBarSpacing, 1);
        rt::Put(model::SlabDesignFileNo, slab, d);
    }

    gui::DrawRecorder Draw(int slab) {
        window->EKR[1].Move(0, 0, 800, 500);
        gui::Picture& p = window->EKR[1].Surface();
        p.Resize(800, 500);
        SheetHost.ResultPictures[1] = &p;
        SheetHost.ResultPictureIndex = 1;
        MainState.CurrentMemberNumber = slab;
        gui::DrawRecorder rec;
        p.AttachRecorder(&rec);
        ShowSlab(slab);
        p.AttachRecorder(nullptr);
        SheetHost.ResultPictureIndex = 0;
        return rec;
    }

    // The pixel of a plan point, as a bar stroke rounds it.
    double Px(double x) const { return rt::RoundEven((x + SlabPlan.OffsetX) * SlabPlan.Scale); }
    double Py(double y) const { return rt::RoundEven((y + SlabPlan.OffsetY) * SlabPlan.Scale); }

    // How many strokes (cream 1-pixel lines) run between the two plan points.
    int Strokes(const gui::DrawRecorder& rec, double x1, double y1, double x2, double y2) const {
        const double a[4] = {Px(x1), Py(y1), Px(x2), Py(y2)};
        int n = 0;
        for (const gui::DrawRecord& r : rec.OfKind(gui::DrawKind::Line)) {
            if (r.coords.size() < 4 || r.width != 1) continue;
            const bool same = r.coords[0] == a[0] && r.coords[1] == a[1] && r.coords[2] == a[2] && r.coords[3] == a[3];
            const bool turned = r.coords[0] == a[2] && r.coords[1] == a[3] && r.coords[2] == a[0] && r.coords[3] == a[1];
            if (same || turned) ++n;
        }
        return n;
    }

    static bool Has(const gui::DrawRecorder& rec, const std::string& text) {
        const std::vector<std::string> t = rec.Texts();
        return std::find(t.begin(), t.end(), text) != t.end();
    }
};

// Slab 1 with no member on its x-max edge runs on over slab 2, whose x-max
// axis (x = 10) is turned to x = 0.2 y + 9.6: more than 5 degrees, so the
// walk goes on the parallel of slab 1's x-max axis through the midpoint of
// slab 2's edge, ((9.6 + 10.4) / 2, 2) = (10, 2): x = 10. Slab 2 has a
// member there, so the walk stops and slab 3 beyond gives the extension
// span, CInt(4.5) = 4 (halves to even). The y-max edge runs on over slab 4.
//
// Widths: slab 1 x-min 0.15, x-max 0.10, y-min 0.12, y-max 0.25; slab 2
// x-max 0.20; slab 4 y-max 0.18.
//   inner lines: x = 0.03 - 0.15 = -0.12; x = 5 + 0.10 - 0.03 = 5.07;
//                y = 0.03 - 0.12 = -0.09; y = 4 + 0.25 - 0.03 = 4.22
//   far lines:   x-min and y-min as inner (members there);
//                x = 10 + 0.20 - 0.03 = 10.17; y = 8 + 0.18 - 0.03 = 8.15
//   X bar: y = 4.22 + (-0.09 - 4.22) / 6 = 3.501667, x -0.12 .. 10.17
//   Y bar: x = 5.07 + (-0.12 - 5.07) / 6 = 4.205, y 8.15 .. -0.09
//   additional bars over the x-max support end at E2 + (4 / 4) forward:
//   E2 = E + (th + 15 px) u(4.71), so x = 10.17 + 1 + D2 cos 4.71.
TEST_F(SlabPlanBarsDemo, TheBarsRunOverTheContinuingSlabsToTheFarSupports) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    ASSERT_EQ(model::Model.FloorTable[2].V10, 1003);
    common::AxisEntry& x3 = common::Axes.XAxisTable[3];
    x3.Coefficient1 = 0.2f;
    x3.Coefficient2 = 9.6f;
    Widths(1, 0.15f, 0.10f, 0.12f, 0.25f);
    Widths(2, 0, 0.20f, 0, 0);
    Widths(4, 0, 0, 0, 0.18f);
    F r1 = Result(1);
    ASSERT_EQ(r1.Get(F::EdgeNeighbourSlab(2)), 2);
    ASSERT_EQ(r1.Get(F::EdgeNeighbourSlab(4)), 4);
    r1.Set(F::EdgeSupportMember(2), 0);
    r1.Set(F::EdgeSupportMember(4), 0);
    Put(1, r1);
    F r2 = Result(2);
    ASSERT_NE(r2.Get(F::EdgeSupportMember(2)), 0);
    ASSERT_EQ(r2.Get(F::EdgeNeighbourSlab(2)), 3);
    F r3 = Result(3);
    r3.Set(F::SpanX, 4.5f);
    Put(3, r3);
    ASSERT_EQ(Result(4).Get(F::EdgeNeighbourSlab(4)), 0);
    Bars(1, 2.0f);

    const gui::DrawRecorder rec = Draw(1);
    EXPECT_NEAR(SlabPlan.Inner[0].Offset, -0.12, 1e-5);
    EXPECT_NEAR(SlabPlan.Inner[1].Offset, 5.07, 1e-5);
    EXPECT_NEAR(SlabPlan.Inner[2].Offset, -0.09, 1e-5);
    EXPECT_NEAR(SlabPlan.Inner[3].Offset, 4.22, 1e-5);
    EXPECT_NEAR(SlabPlan.Far[1].Slope, 0, 1e-6);  // the parallel, not the turned axis
    EXPECT_NEAR(SlabPlan.Far[1].Offset, 10.17, 1e-5);
    EXPECT_NEAR(SlabPlan.Far[3].Offset, 8.15, 1e-5);

    const double yX = 4.22 + (-0.09 - 4.22) / 6;
    EXPECT_EQ(Strokes(rec, -0.12, yX, 10.17, yX), 1) << rec.Dump();
    const double xY = 5.07 + (-0.12 - 5.07) / 6;
    EXPECT_EQ(Strokes(rec, xY, 8.15, xY, -0.09), 1) << rec.Dump();
    // The additional bars over the x-max support: F2 -> E20, a quarter of the
    // bar line back from E2 to one metre (4 / 4) past it.
    const double th = 0.15, D2 = th + 15 / SlabPlan.Scale, L = 10.17 + 0.12;
    const double e2x = 10.17 + D2 * std::cos(4.71), e2y = yX + D2 * std::sin(4.71);
    EXPECT_EQ(Strokes(rec, e2x - L / 4, e2y, e2x + 1.0, e2y), 1) << rec.Dump();
    // No extension span at x-min (a member there, nobody beyond): A20 = A2.
    const double a2x = -0.12 + D2 * std::cos(4.71);
    EXPECT_EQ(Strokes(rec, a2x, e2y, a2x + L / 4, e2y), 1) << rec.Dump();
    // Plain slab: labels diameter first; deformed steel (4200 > 3500): the
    // straight bar is one stroke, no hooks.
    EXPECT_TRUE(Has(rec, "\xD8" "10/15"));
    EXPECT_TRUE(Has(rec, "\xD8" "12/20"));
}

// A group code with a last digit of 1 (group 0) keeps the Y bars between
// the slab's own inner lines: y 4.22 .. -0.09, while the X bars still run on
// to x = 10.17 over slab 2 (x-max axis left straight here: far line
// 10 + 0.20 - 0.03).
TEST_F(SlabPlanBarsDemo, AGroupDigitKeepsTheYBarsInsideTheSlab) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    Widths(1, 0.15f, 0.10f, 0.12f, 0.25f);
    Widths(2, 0, 0.20f, 0, 0);
    Widths(4, 0, 0, 0, 0.18f);
    F r1 = Result(1);
    r1.Set(F::EdgeSupportMember(2), 0);
    r1.Set(F::EdgeSupportMember(4), 0);
    r1.Set(F::GroupCode, 1);
    Put(1, r1);
    Bars(1, 2.0f);
    const gui::DrawRecorder rec = Draw(1);
    const double xY = 5.07 + (-0.12 - 5.07) / 6;
    EXPECT_EQ(Strokes(rec, xY, 4.22, xY, -0.09), 1) << rec.Dump();
    EXPECT_EQ(Strokes(rec, xY, 8.15, xY, -0.09), 0);
    const double yX = 4.22 + (-0.09 - 4.22) / 6;
    EXPECT_EQ(Strokes(rec, -0.12, yX, 10.17, yX), 1) << rec.Dump();
}

// The walk's stops on slab 2's x-min edge. Slab 2 loses its member there and
// runs on into slab 1; every x-min axis is upright, so no walk turns. Outer
// x-min widths: slab 1 0.10, slab 3 0.20, slab 6 0.25; the far line is the
// last slab read's x-min axis + 0.03 - its width.
//  - slab 1 with a member and nobody beyond: stop in slab 1,
//    x = 0 + 0.03 - 0.10 = -0.07, no extension span;
//  - a ring 2 -> 1 -> 4 -> 5 -> 6 -> 2: the walk ends in slab 6 when it
//    comes back, x = 10 + 0.03 - 0.25 = 9.78 (walking on, the eleventh
//    slab read would be slab 1), no span;
//  - a chain 1 -> 3 -> 1 -> 3 ...: the eleventh slab read is slab 1 and
//    the walk stops there, x = -0.07 (ten or twelve would end in slab 3,
//    9.83), no span;
//  - slab 1 with a member and itself beyond: x = -0.07, span CInt(5) = 5,
//    so the start additional bar reaches 5 / 4 m back over the support;
//  - the same with no steel over that support (and group 0): no span.
TEST_F(SlabPlanBarsDemo, TheWalkStopsAtAMemberAtTheRingAndAfterElevenSlabs) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    F r2 = Result(2);
    ASSERT_EQ(r2.Get(F::EdgeNeighbourSlab(1)), 1);
    r2.Set(F::EdgeSupportMember(1), 0);
    Put(2, r2);
    Bars(2, 2.0f);
    Widths(1, 0.10f, 0, 0, 0);
    Widths(3, 0.20f, 0, 0, 0);
    Widths(6, 0.25f, 0, 0, 0);
    struct Edge {
        int slab;
        std::int32_t member;
        std::int16_t beyond;
    };
    struct Case {
        std::vector<Edge> edges;
        double far;
        int span;
        float need = 2.0f;
    };
    const Case cases[] = {
        {{{1, 10, 0}}, -0.07, 0},
        {{{1, 0, 4}, {4, 0, 5}, {5, 0, 6}, {6, 0, 2}}, 9.78, 0},
        {{{1, 0, 3}, {3, 0, 1}}, -0.07, 0},
        {{{1, 10, 1}}, -0.07, 5},
        {{{1, 10, 1}}, -0.07, 0, 0.0f},
    };
    std::vector<F> kept;
    for (int i = 1; i <= 6; ++i) kept.push_back(Result(i));
    for (const Case& c : cases) {
        for (int i = 1; i <= 6; ++i)
            if (i != 2) Put(i, kept[i - 1]);
        for (const Edge& g : c.edges) {
            F r = Result(g.slab);
            r.Set(F::EdgeSupportMember(1), g.member);
            r.Set(F::EdgeNeighbourSlab(1), g.beyond);
            Put(g.slab, r);
        }
        Bars(2, c.need);
        const gui::DrawRecorder rec = Draw(2);
        SCOPED_TRACE(c.far * 100 + c.span);
        EXPECT_NEAR(SlabPlan.Far[0].Offset, c.far, 1e-5);
        // X bar line of slab 2: to its x-max inner line 10 - 0.03, at
        // y = 3.97 + (0.03 - 3.97) / 6 (widths 0 on slab 2's y edges).
        const double y = 3.97 + (0.03 - 3.97) / 6, L = 9.97 - c.far;
        EXPECT_EQ(Strokes(rec, c.far, y, 9.97, y), 1) << rec.Dump();
        const double D2 = 0.15 + 15 / SlabPlan.Scale;
        const double a2x = c.far + D2 * std::cos(4.71), a2y = y + D2 * std::sin(4.71);
        EXPECT_EQ(Strokes(rec, a2x - c.span / 4.0, a2y, a2x + L / 4, a2y), 1) << rec.Dump();
    }
}

// A ribbed slab draws the distribution bars (152/154: 1 bar of 8 per rib,
// label "1Ø8") in place of the X straight bars when it spans in Y, and in
// place of the Y straight bars when it spans in X; two-way keeps both.
TEST_F(SlabPlanBarsDemo, RibbedDistributionBarsReplaceTheBarsAcrossTheSpan) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    Bars(1, 2.0f);
    model::FloorEntry& e = model::Model.FloorTable[1];
    e.V7 = 10;
    e.V8 = 50;
    e.V30 = 101;  // a system of the first family
    struct Case {
        std::int16_t span;
        bool x10, y12;
    };
    for (const Case& c : {Case{2, false, true}, Case{1, true, false}, Case{0, true, true}}) {
        e.V5 = c.span;
        const gui::DrawRecorder rec = Draw(1);
        SCOPED_TRACE(c.span);
        ASSERT_EQ(SlabPlan.RibbedSlabFlag, 1.0f);
        // Ribbed labels: count, sign, diameter.
        EXPECT_EQ(Has(rec, "15\xD8" "10"), c.x10);
        EXPECT_EQ(Has(rec, "20\xD8" "12"), c.y12);
        EXPECT_EQ(Has(rec, "1\xD8" "8"), !(c.x10 && c.y12));
    }
}

}  // namespace
}  // namespace virmon::test
