// The reference line of the ribs along Y on the storey plan when the slab's
// direction beam does not lie in the ribs' own line family or runs across
// them: the line rewritten, or the square through a corner, and the rib step
// along x on a slanted reference.

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "dralip/plan/floor_fields.h"
#include "dralip/plan/plan_picture_state.h"
#include "dralip/plan/slab_ribs.h"
#include "dralip/plan/slab_span.h"
#include "dralip/plan/storey_plan_slab.h"
#include "model/results/result_files.h"
#include "plan_fixture.h"
#include "platform/gui/draw_recorder.h"
#include "platform/rt/convert.h"

namespace dralip::test {
namespace {

using gui::DrawKind;
using Points = std::vector<std::pair<int, int>>;

class SlabRibReference : public PlanTest {
protected:
    void SetUp() override {
        PlanTest::SetUp();
        Clear();
        picture.SetScaleMode(gui::vbPixels);
        picture.SetBackColor(gui::RGB(255, 255, 255));
        picture.Cls();
        picture.AttachRecorder(&rec);
        model::Model.SlabDivisor = 100;
        model::Model.FloorTable[1].Number = 101;
    }
    void TearDown() override {
        Clear();
        PlanTest::TearDown();
    }
    static void Clear() {
        PlanPicture = PlanPictureState{};
        model::ResultFiles = model::ResultFileState{};
        SlabSpan = SlabSpanState{};
        RibDirection = RibDirectionState{};
    }
    // Slab 1 with corners (X, Y) in metres at 20 px/m, one metre in from the
    // picture's corner, and its side axes 4-1, 2-3, 1-2, 3-4.
    void Place(const double (&X)[4], const double (&Y)[4], const std::int32_t (&axes)[4]) {
        PlanPictureState& s = PlanPicture;
        s.PlanScale = 20;
        s.PlanOffsetX = s.PlanOffsetY = 1;
        s.PlanPictureWidth = s.PlanPictureHeight = 400;
        model::FloorEntry& f = model::Model.FloorTable[1];
        f.V9 = static_cast<std::int16_t>(axes[0]);
        f.V10 = static_cast<std::int16_t>(axes[1]);
        f.V11 = static_cast<std::int16_t>(axes[2]);
        f.V12 = static_cast<std::int16_t>(axes[3]);
        common::WorkPolygonState& w = common::WorkPolygon;
        for (int k = 0; k < 4; ++k) {
            w.WorkPolygonX[k + 1] = static_cast<float>(X[k]);
            w.WorkPolygonY[k + 1] = static_cast<float>(Y[k]);
            w.WorkPolygonX[k + 11] = static_cast<float>((X[k] + 1) * 20);
            w.WorkPolygonY[k + 11] = static_cast<float>((Y[k] + 1) * 20);
            s.PlanPolygonPoints[k] = {static_cast<std::int32_t>(rt::RoundEven((X[k] + 1) * 20)),
                                      static_cast<std::int32_t>(rt::RoundEven((Y[k] + 1) * 20))};
            s.PlanCornerIndex[k] = k;
        }
        s.PlanPolygonPoints[4] = s.PlanPolygonPoints[0];
    }
    // A 30 cm direction beam (member 4711, table entry 1) on `line` between two axes.
    static void DirectionBeam(std::int32_t line, std::int32_t from, std::int32_t to) {
        if (model::Model.BeamTotal < 1) model::Model.BeamTotal = 1;
        model::BeamEntry& b = model::Model.BeamTable[1];
        b.Number = 4711;
        b.Width = 30;
        b.FaceOffset = 0;
        b.LineAxis = static_cast<std::int16_t>(line);
        b.StartAxis = static_cast<std::int16_t>(from);
        b.EndAxis = static_cast<std::int16_t>(to);
        model::Model.FloorTable[1].V14 = 4711;
        model::Model.FloorTable[1].V35 = 0;
        SlabSpan = SlabSpanState{};
    }
    // The rib polygons drawn (four corners each, sorted), after the slab's fill.
    std::vector<Points> Ribs() {
        rec.Clear();
        picture.Cls();
        std::int32_t hatch = 0;
        DrawStoreyPlanSlab(picture, 1, 4, 9, 1, hatch);
        std::vector<Points> out;
        const auto polys = rec.OfKind(DrawKind::Polygon);
        for (std::size_t k = 1; k < polys.size(); ++k) {
            Points p;
            for (std::size_t i = 0; i + 1 < polys[k].coords.size(); i += 2)
                p.emplace_back(static_cast<int>(polys[k].coords[i]), static_cast<int>(polys[k].coords[i + 1]));
            std::sort(p.begin(), p.end());
            out.push_back(p);
        }
        return out;
    }
    static Points Sorted(Points p) {
        std::sort(p.begin(), p.end());
        return p;
    }
    gui::Picture picture{400, 400};
    gui::DrawRecorder rec;
};

// A 4.1 x 2 m slab with ribs along Y (10/50: w 2, g 8 px at 20 px/m) and a
// 30 cm beam on side 2-3 (x = 4.1, its first face f1 = 0.15 towards the
// slab). Three direction beams that each lead to the same reference line
// x = -0.2 y + 4.1, the line through corner 2 (4.1, 0) at 11.31 degrees off
// the vertical:
// - y = 0.2 x + 0.5, across the ribs (its direction 168.69 is 78.69 off the
//   sides 4-1/2-3 at 90 and 11.31 off the sides 1-2/3-4 at 0: the flag):
//   the square through corner s, m = -0.2, c = Ps.x - m Ps.y;
// - y = -5 x + 20.5, along the ribs (78.69: 11.31 off 90, no flag), of the
//   other family: rewritten, m = 1 / -5 = -0.2, c = -20.5 / -5 = 4.1;
// - x = 5 y - 3, of the ribs' family but across them (168.69: the flag):
//   the square through corner s, m = -1/5 = -0.2, c = Ps.x - m Ps.y.
// Each makes the same angle with the sides 2-3 and 4-1, so the corner rule
// takes s = 2 (1.01 x 11.31 > 11.31) and Ps = P2; h := 0, and then the edge
// beam 2 on a family-1 axis gives h = its first face, 0.15.
// The corners' distances (x = -0.2 y + 4.1, over sqrt(1.04) = 1.0198039,
// negative to the right): P1 4.0204, P2 0, P3 -0.39223, P4 3.6282. No
// exchange; sigma = -1 from P3 (102, 60); dmin = -0.54223, dmax = 3.87038,
// k0 = nearest(-1.0953) = -1, k1 = nearest(7.818) = 8, delta +1, widened to
// -2 .. 9. r0 = (-0.54223 + 0.5) x 20 = -0.84462 px; no start shift (edge
// beam 2 is there). theta = 90 + 11.31 degrees, so q = 1/|sin| = 1.0198039
// (1/|cos| would be 5.099) and x = r0 q = (0.35 x 1.0198039 - 0.4) x 20 =
// -0.8613726. Rib n: first edge at x = 1.1782354 - 10.198039 n, second at
// -0.8613726 - 10.198039 n (each step (8 + 2) q), through (102 + x, 60) at
// dx/dy = -0.2: at y = 20 it lies 8 px further right. Ribs 1..8 cross the
// slab (rib 8's second edge leaves by x = 20 at y = 20 + 7.554 / 0.2 =
// 57.77); rib 9's first edge lies left of the slab and ends the pass.
TEST_F(SlabRibReference, ABeamOffTheRibsFamilyOrAcrossThemGivesTheSquareOrTheRewrittenLine) {
    model::FloorEntry& f = model::Model.FloorTable[1];
    f.V5 = 2;
    f.V7 = 10, f.V8 = 50;
    const std::int32_t x0 = XAxis(1, 0), x41 = XAxis(2, 4.1f), y0 = YAxis(1, 0), y2 = YAxis(2, 2);
    Place({0, 4.1, 4.1, 0}, {0, 0, 2, 2}, {x0, x41, y0, y2});
    model::Model.BeamTotal = 2;
    model::BeamEntry& e = model::Model.BeamTable[2];
    e.Number = 4712;
    e.Width = 30;
    e.LineAxis = static_cast<std::int16_t>(x41);
    e.StartAxis = static_cast<std::int16_t>(y0);
    e.EndAxis = static_cast<std::int16_t>(y2);
    model::ResultFiles.FloorResults[1].EdgeSupportMember[1] = 2;  // side 2-3
    std::vector<Points> expected;
    for (int n = 1; n <= 8; ++n) {
        const double first = 102 + 1.1782354 - 10.198039 * n, second = 102 - 0.8613726 - 10.198039 * n;
        const auto px = [](double v) { return static_cast<int>(rt::RoundEven(v)); };
        Points p = {{px(first + 8), 20}, {px(first), 60}, {px(second + 8), 20}};
        p.push_back(n < 8 ? std::pair<int, int>{px(second), 60} : std::pair<int, int>{20, 58});
        expected.push_back(Sorted(p));
    }
    const std::int32_t lines[3][3] = {{YAxis(3, 0.5f, 0.2f), x0, x41}, {YAxis(3, 20.5f, -5), y0, y2}, {XAxis(3, -3, 5), y0, y2}};
    for (const auto& l : lines) {
        DirectionBeam(l[0], l[1], l[2]);
        const auto ribs = Ribs();
        ASSERT_EQ(RibDirection.RibReferenceBeam, 1) << l[0];
        ASSERT_EQ(ribs.size(), expected.size()) << l[0] << rec.Dump();
        for (std::size_t k = 0; k < ribs.size(); ++k) EXPECT_EQ(ribs[k], expected[k]) << l[0] << " rib " << k + 1;
    }
}

// A parallelogram (0, 0), (2, 4), (6, 4), (4, 0) m: sides 4-1 (y = 0) and
// 2-3 (y = 4) run along X, sides 1-2 (x = 0.5 y) and 3-4 (x = 0.5 y + 4) at
// 116.57 degrees. The direction beam x = 2.2 (90 degrees, slope 0) is 90 off
// the sides 4-1/2-3 and 26.57 off the others, so for the ribs along Y it
// runs across them (the flag) although it is a line of their family; with
// slope 0 it has no square in that family, and its centre line itself is
// the reference (h := 0; the corner rule gives s = 1, edge beam 1 empty).
// Distances from x = 2.2 (negative to the right): P1 2.2, P2 0.2, P3 -3.8,
// P4 -1.8; |2.2| < |-3.8|: exchanged, dmin = 2.2 from P1 (20, 20), dmax =
// -3.8, sigma = +1; k0 = nearest(4.44) = 4, k1 = nearest(-7.68) = -8,
// delta -1, widened to 5 .. -9; r0 = (2.2 - 2) x 20 = 4 px, q = 1 (theta =
// 90 degrees); r0 >= 0, sigma > 0 and no edge beam 1: the start shifts to
// (2.2 - 2.5) x 20 = -6. Rib n has its edges at x = 20 - 6 + 8n + 2(n - 1)
// = 10n + 12 and 10n + 14, n = 1..12 (rib 13's at 142 misses), each cut by
// the outline: from side 3-4 (y = 20 + 2(x - 100)) or y = 20 down to
// y = 100 or side 1-2 (y = 20 + 2(x - 20)). Their second faces lie at
// 0.2 + 0.5 (n - 1) m, rib 5's on the beam line.
// (Taking the no-reference angle rule instead measures from x = 0 through
// corner 1: ribs at 10n + 8 .. 10n + 10.)
TEST_F(SlabRibReference, ABeamOfTheRibsFamilyWithSlopeZeroAcrossThemIsItselfTheReference) {
    model::FloorEntry& f = model::Model.FloorTable[1];
    f.V5 = 2;
    f.V7 = 10, f.V8 = 50;
    const std::int32_t y0 = YAxis(1, 0), y4 = YAxis(2, 4);
    Place({0, 2, 6, 4}, {0, 4, 4, 0}, {y0, y4, XAxis(1, 0, 0.5f), XAxis(2, 4, 0.5f)});
    DirectionBeam(XAxis(3, 2.2f), y0, y4);
    const auto top = [](int x) { return x >= 100 ? 20 + 2 * (x - 100) : 20; };
    const auto bottom = [](int x) { return x <= 60 ? 20 + 2 * (x - 20) : 100; };
    const auto ribs = Ribs();
    ASSERT_EQ(RibDirection.RibReferenceBeam, 1);
    ASSERT_EQ(ribs.size(), 12u) << rec.Dump();
    for (int n = 1; n <= 12; ++n) {
        const int a = 10 * n + 12, b = 10 * n + 14;
        EXPECT_EQ(ribs[static_cast<std::size_t>(n - 1)], Sorted({{a, top(a)}, {a, bottom(a)}, {b, top(b)}, {b, bottom(b)}}))
            << "rib " << n;
    }
}

}  // namespace
}  // namespace dralip::test
