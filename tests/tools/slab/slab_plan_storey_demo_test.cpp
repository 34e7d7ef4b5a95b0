// The storey background of the slab reinforcement plan on the demo building:
// openings, the storey rules, the visibility test of the slab areas, the
// beam outlines (faces, ends, curved and dotted entries) and the beam axes
// of a storey below.
//
// Demo "0": storey 1 holds slabs 1..6 on a 3 x 2 grid of 5 x 4 m bays
// (x 0..15, y 0..8), storey 2 the same as slabs 7..12.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/geometry/arc_points.h"
#include "common/helpers/axis_geometry.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "platform/gui/colors.h"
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

using BR = model::BeamRecord;

class SlabPlanStoreyDemo : public StartupFixture {
protected:
    gui::DialogResponder responder;

    gui::Picture& Surface() {
        window->EKR[1].Move(0, 0, 800, 500);
        gui::Picture& p = window->EKR[1].Surface();
        p.Resize(800, 500);
        SheetHost.ResultPictures[1] = &p;
        return p;
    }

    gui::DrawRecorder Draw(int slab) {
        gui::Picture& p = Surface();
        SheetHost.ResultPictureIndex = 1;
        MainState.CurrentMemberNumber = slab;
        gui::DrawRecorder rec;
        p.AttachRecorder(&rec);
        ShowSlab(slab);
        p.AttachRecorder(nullptr);
        SheetHost.ResultPictureIndex = 0;
        return rec;
    }

    double Fx(double x) const { return std::floor((x + SlabPlan.OffsetX) * SlabPlan.Scale); }
    double Fy(double y) const { return std::floor((y + SlabPlan.OffsetY) * SlabPlan.Scale); }
    double Rx(double x) const { return rt::RoundEven((x + SlabPlan.OffsetX) * SlabPlan.Scale); }
    double Ry(double y) const { return rt::RoundEven((y + SlabPlan.OffsetY) * SlabPlan.Scale); }

    static int Polygons(const gui::DrawRecorder& rec, const std::vector<double>& start) {
        int n = 0;
        for (const gui::DrawRecord& r : rec.OfKind(gui::DrawKind::Polygon))
            if (r.coords.size() >= start.size() && std::equal(start.begin(), start.end(), r.coords.begin())) ++n;
        return n;
    }
    static int Lines(const gui::DrawRecorder& rec, const std::vector<double>& c, gui::Color colour) {
        int n = 0;
        for (const gui::DrawRecord& r : rec.OfKind(gui::DrawKind::Line))
            if (r.coords.size() >= 4 && r.colour == colour && std::equal(c.begin(), c.end(), r.coords.begin())) ++n;
        return n;
    }

    // The storey-1 beam on the x-min axis of slab 1, from y = 0 to y = 4.
    int EdgeBeam(int storey) const {
        for (int b = 1; b <= model::Model.BeamCount; ++b) {
            const model::BeamEntry& e = model::Model.BeamTable[b];
            if (e.Number / model::Model.BeamDivisor == storey && e.LineAxis == 1001 && e.StartAxis == 2001 &&
                e.EndAxis == 2002)
                return b;
        }
        return 0;
    }
};

// An opening of 100 x 50 cm at (100, 50) cm from slab 1's first corner
// (0, 0), turned 900 tenths: a = 900 / 572.95 = 1.57082 rad, cos a = -2.1e-5,
// sin a = 1. With w = 1.0 s and h = 0.5 s pixels:
//   P0 = (Round((1 + xoff) s), Round((0.5 + yoff) s)),
//   P1 = P0 + w (cos a, sin a)            -> Round(P0 + (0, w)),
//   P2 = P1 + h (-sin a, cos a)           -> Round(P0 + (-h, w)),
//   P3 = P0 + h (-sin a, cos a)           -> Round(P0 + (-h, 0)),
// outlined in RGB(26, 123, 196) with its diagonals in RGB(112, 112, 112).
// The same opening in slab 7 (storey 2) is not drawn on storey 1.
TEST_F(SlabPlanStoreyDemo, AnOpeningTurned90DegreesRunsAlongY) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    int free = 1;
    while (model::Model.OpeningTable[free].V1 != 0) ++free;
    ASSERT_LT(free + 2, 20000);
    const auto opening = [&](int at, int host, int x) {
        model::OpeningEntry& o = model::Model.OpeningTable[at];
        o.V1 = static_cast<std::int16_t>(host);
        o.V2 = 4;
        o.V3 = static_cast<std::int16_t>(x);
        o.V4 = 100;
        o.V5 = 50;
        o.V6 = 50;
        o.V7 = 900;
    };
    opening(free, 1, 100);
    opening(free + 1, 7, 300);
    model::Model.OpeningTable[free + 2].V1 = 0;
    const gui::DrawRecorder rec = Draw(1);
    const double s = SlabPlan.Scale, w = 1.0 * s, h = 0.5 * s;
    const double x0 = Rx(1.0), y0 = Ry(0.5);
    const std::vector<double> q = {x0,
                                   y0,
                                   rt::RoundEven(x0),
                                   rt::RoundEven(y0 + w),
                                   rt::RoundEven(x0 - h),
                                   rt::RoundEven(y0 + w),
                                   rt::RoundEven(x0 - h),
                                   rt::RoundEven(y0)};
    ASSERT_EQ(Polygons(rec, q), 1) << rec.Dump();
    for (const gui::DrawRecord& r : rec.OfKind(gui::DrawKind::Polygon))
        if (r.coords.size() >= q.size() && std::equal(q.begin(), q.end(), r.coords.begin())) {
            EXPECT_EQ(r.colour, gui::RGB(26, 123, 196));
        }
    EXPECT_EQ(Lines(rec, {q[0], q[1], q[4], q[5]}, gui::RGB(112, 112, 112)), 1);
    EXPECT_EQ(Lines(rec, {q[2], q[3], q[6], q[7]}, gui::RGB(112, 112, 112)), 1);
    // The storey-2 opening at x = 3 m.
    const double x7 = Rx(3.0);
    EXPECT_EQ(Polygons(rec, {x7, y0}), 0);
}

// The storey argument: above the storey count it becomes 1 (the caller's
// value changes) and storey 1 is drawn; 0 draws nothing, not even a slab
// numbered on storey 0; a scale of 0
// draws nothing and leaves the storey as it is.
TEST_F(SlabPlanStoreyDemo, TheStoreyRules) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    Draw(1);  // sets the view window of slab 1
    gui::Picture& p = Surface();
    SheetHost.ResultPictureIndex = 1;
    SheetHost.PlanScale = SlabPlan.Scale;
    SheetHost.PlanOriginX = SlabPlan.OffsetX;
    SheetHost.PlanOriginY = SlabPlan.OffsetY;
    const auto run = [&](std::int32_t& storey) {
        gui::DrawRecorder rec;
        p.AttachRecorder(&rec);
        DrawSlabPlan(storey);
        p.AttachRecorder(nullptr);
        return rec.OfKind(gui::DrawKind::Polygon).size();
    };
    std::int32_t storey = model::Model.StoreyCount + 1;
    const std::size_t above = run(storey);
    EXPECT_EQ(storey, 1);
    std::int32_t one = 1;
    SheetHost.PlanScale = SlabPlan.Scale;
    EXPECT_EQ(above, run(one));
    EXPECT_GT(above, 0u);
    // Slab 1 numbered as storey 0's first slab: storey 0 still draws nothing.
    model::Model.FloorTable[1].Number = 1;
    std::int32_t none = 0;
    SheetHost.PlanScale = SlabPlan.Scale;
    EXPECT_EQ(run(none), 0u);
    std::int32_t high = model::Model.StoreyCount + 1;
    SheetHost.PlanScale = 0;
    EXPECT_EQ(run(high), 0u);
    EXPECT_EQ(high, model::Model.StoreyCount + 1);
    SheetHost.ResultPictureIndex = 0;
}

// Slab 1's window: x from 0 - 5/4 to 5 + 5/4 (a neighbour at x-max) plus the
// border, so slab 2 (x 5..10) reaches into the picture and is drawn, while
// every corner of slab 3 (x 10..15) lies right of the picture: skipped.
// A slab area's outline starts at its rounded corner 1 in light blue.
TEST_F(SlabPlanStoreyDemo, SlabsWhollyOutsideThePictureAreSkipped) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const gui::DrawRecorder rec = Draw(1);
    ASSERT_GT(Rx(10.0), 800);
    ASSERT_LT(Rx(5.0), 800);
    const auto outlines = [&](double x) {
        int n = 0;
        for (const gui::DrawRecord& r : rec.OfKind(gui::DrawKind::Polygon))
            if (r.coords.size() >= 8 && r.coords[0] == Rx(x) && r.coords[1] == Ry(0) && r.coords[2] == Rx(x + 5) &&
                r.coords[3] == Ry(0))
                ++n;
        return n;
    };
    EXPECT_GE(outlines(0), 1);
    EXPECT_GE(outlines(5), 1);
    EXPECT_EQ(outlines(10), 0);
}

// A beam whose stored outline is empty is rebuilt from its axis x = 0, its
// width 30 and its offset: faces x = d1 and x = d2,
//   offset 0: -0.15 / +0.15; +50: 0.05 - 0.30 = -0.25 / +0.05;
//   -50: -0.05 / -0.05 + 0.30 = +0.25;
// A = (d1, 0), B = (d2, 0), C = (d1, 4), D = (d2, 4), floored pixels.
// End I has no column and no continuing beam: its joint is cleared, so the
// outline is A, C, E2, D, B, A and end I is closed by a white line A-B; end
// J keeps a column, so E2-C and E2-D are drawn in the beam colour.
TEST_F(SlabPlanStoreyDemo, ARebuiltBeamOutlineByItsFaces) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const int b = EdgeBeam(1);
    ASSERT_GT(b, 0);
    struct Case {
        std::int16_t offset;
        double d1, d2;
    };
    for (const Case& c : {Case{0, -0.15, 0.15}, Case{50, -0.25, 0.05}, Case{-50, -0.05, 0.25}}) {
        model::BeamEntry& e = model::Model.BeamTable[b];
        e.Width = 30;
        e.FaceOffset = c.offset;
        e.V16 = 0;
        e.V15 = 0;
        BR r;
        rt::Get(model::BeamFileNo, b, r);
        for (int k = 0; k < 8; ++k) r.Set(model::R32{684 + 4 * static_cast<std::size_t>(k)}, 0.0f);
        r.Set(BR::StartColumn, 0);
        r.Set(BR::PreviousSpan, 0);
        r.Set(BR::StartNode, 5);
        r.Set(BR::EndColumn, 3);
        r.Set(BR::EndNode, 7);
        r.Set(BR::BracketRibShare, 0.0f);
        rt::Put(model::BeamFileNo, b, r);
        const gui::DrawRecorder rec = Draw(1);
        SCOPED_TRACE(c.offset);
        const double ax = Fx(c.d1), bx = Fx(c.d2), y0 = Fy(0), y4 = Fy(4), ex = Fx(0);
        EXPECT_EQ(Polygons(rec, {ax, y0, ax, y4, ex, y4, bx, y4, bx, y0, ax, y0}), 1) << rec.Dump();
        EXPECT_EQ(Lines(rec, {ax, y0, bx, y0}, gui::QBColor(15)), 1);
        EXPECT_EQ(Lines(rec, {ex, y4, ax, y4}, gui::RGB(195, 195, 195)), 1);
        EXPECT_EQ(Lines(rec, {ex, y4, bx, y4}, gui::RGB(195, 195, 195)), 1);
        // The file keeps its empty outline: the rebuild stays in memory.
        BR after;
        rt::Get(model::BeamFileNo, b, after);
        EXPECT_EQ(after.Get(BR::OutlineStoredX1), 0.0f);
        EXPECT_EQ(after.Get(BR::StartNode), 5);
    }
}

// A curved beam on the first-family axis x = 0, width 30, offset +50, bulge
// +400: face offsets o2 = Floor(s 50 / 1000), o1 = Floor((30 - 5) s / 100),
// swapped for a bulge above 0; sagitta -400 s / 1000 (first family). The
// band between E1 = (0, 0) and E2 = (0, 4) is filled from the arc's first n
// points. The same entry after the beam count (a slab part) is drawn
// straight: its outline A, C, ..., no arc.
TEST_F(SlabPlanStoreyDemo, ACurvedBeamAndACurvedSlabPart) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const int b = EdgeBeam(1);
    ASSERT_GT(b, 0);
    model::BeamEntry& e = model::Model.BeamTable[b];
    e.Width = 30;
    e.FaceOffset = 50;
    e.V16 = 400;
    gui::DrawRecorder rec = Draw(1);
    const double s = SlabPlan.Scale;
    double height = -400 * s / 1000;
    const double o1 = std::max(std::floor(s * 50 / 1000), 1.0), o2 = std::max(std::floor((30 - 5) * s / 100), 1.0);
    std::int32_t segments = 16;
    common::ArcLists = common::ArcListState{};
    const std::int32_t n = common::ArcPoints(Fx(0), Fy(0), Fx(0), Fy(4), height, o1, o2, segments);
    ASSERT_GT(n, 2);
    std::vector<double> band;
    for (int k = 1; k <= n; ++k) {
        band.push_back(rt::RoundEven(common::ArcLists.ArcX[k]));
        band.push_back(rt::RoundEven(common::ArcLists.ArcY[k]));
    }
    int found = 0;
    for (const gui::DrawRecord& r : rec.OfKind(gui::DrawKind::Polygon))
        if (r.coords == band) ++found;
    EXPECT_EQ(found, 1) << rec.Dump();

    // The entry copied after the beam count: drawn straight (dotted).
    const int part = model::Model.BeamCount + 1;
    const model::BeamEntry kept = model::Model.BeamTable[part];
    model::Model.BeamTable[part] = e;
    model::Model.BeamTable[part + 1] = kept.Number == 0 ? kept : model::BeamEntry{};
    e.V16 = 0;
    e.LineAxis = 1004;  // the own beam moves out of the way, to x = 15
    rec = Draw(1);
    found = 0;
    for (const gui::DrawRecord& r : rec.OfKind(gui::DrawKind::Polygon))
        if (r.coords == band) ++found;
    EXPECT_EQ(found, 0);
    // Rebuilt (no record of its own): A = (-0.25, 0), C = (-0.25, 4).
    EXPECT_EQ(Polygons(rec, {Fx(-0.25), Fy(0), Fx(-0.25), Fy(4)}), 1) << rec.Dump();
}

// The bracket-rib message of a beam along the shown slab sits at E1 + 20
// pixels each way: E1 = (Floor((0 + xoff) s), Floor((0 + yoff) s)). It is
// prepared for a curved beam too, even one whose bulge (5 m) exceeds its
// 4 m chord, so that no arc is drawn (share 0.35 -> 35).
TEST_F(SlabPlanStoreyDemo, TheMessageOfACurvedBeamAtItsFirstEndPlus20) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const int b = EdgeBeam(1);
    ASSERT_GT(b, 0);
    BR r;
    rt::Get(model::BeamFileNo, b, r);
    r.Set(BR::LeftSlab, 1);
    r.Set(BR::BracketRibShare, 0.35f);
    rt::Put(model::BeamFileNo, b, r);
    for (std::int16_t bulge : {0, 400, 5000}) {
        model::Model.BeamTable[b].V16 = bulge;
        SlabPlan.Message.clear();
        SlabPlan.MessageX = SlabPlan.MessageY = -1;
        Draw(1);
        SCOPED_TRACE(bulge);
        EXPECT_NE(SlabPlan.Message.find("35"), std::string::npos);
        EXPECT_EQ(SlabPlan.MessageX, Fx(0) + 20);
        EXPECT_EQ(SlabPlan.MessageY, Fy(0) + 20);
    }
}

// Beam axes: a storey-1 beam is drawn on the storey-2 plan when its top
// reaches storey 2's level (bottom <= level <= top): with its end-I level
// raised by the storey height its axis adds a second red line over the
// storey-2 beam's own on the same axis.
TEST_F(SlabPlanStoreyDemo, TheAxisOfABeamOfTheStoreyBelowThatReachesTheLevel) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const int lower = EdgeBeam(1), upper = EdgeBeam(2);
    ASSERT_GT(lower, 0);
    ASSERT_GT(upper, 0);
    const float h = model::Model.StoreyTable[2].Level - model::Model.StoreyTable[1].Level;
    ASSERT_GT(h, 0.5f);
    const auto axes = [&]() {
        const gui::DrawRecorder rec = Draw(7);
        return Lines(rec, {Fx(0), Fy(0), Fx(0), Fy(4)}, gui::QBColor(4));
    };
    EXPECT_EQ(axes(), 1);
    model::Model.BeamTable[lower].StartLevel = h * 100;
    EXPECT_EQ(axes(), 2);
    // Its bottom above the level: top - depth > level.
    model::Model.BeamTable[lower].StartLevel = h * 100 + model::Model.BeamTable[lower].Depth + 10;
    EXPECT_EQ(axes(), 1);
}

}  // namespace
}  // namespace virmon::test
