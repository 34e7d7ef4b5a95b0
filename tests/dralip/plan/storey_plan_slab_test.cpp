#include "dralip/plan/storey_plan_slab.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "dralip/plan/floor_fields.h"
#include "dralip/plan/plan_colours.h"
#include "dralip/plan/plan_picture_state.h"
#include "dralip/plan/slab_ribs.h"
#include "dralip/plan/slab_span.h"
#include "dralip/plan/stair_steps.h"
#include "model/results/result_files.h"
#include "model/settings/named_settings.h"
#include "model/settings/viewer_settings.h"
#include "plan_fixture.h"
#include "platform/gui/draw_recorder.h"
#include "platform/rt/settings.h"
#include "support/temp_folder.h"
#include "support/environment.h"

namespace dralip::test {
namespace {

using gui::DrawKind;
using gui::RGB;

class StoreyPlanSlabTest : public PlanTest {
protected:
    void SetUp() override {
        PlanTest::SetUp();
        PlanPicture = PlanPictureState{};
        model::ResultFiles = model::ResultFileState{};
        SlabSpan = SlabSpanState{};
        StairStepList = StairStepListState{};
        picture.SetScaleMode(gui::vbPixels);
        picture.SetBackColor(RGB(255, 255, 255));
        picture.Cls();
        picture.AttachRecorder(&rec);
        model::Model.SlabDivisor = 100;
        model::Model.FloorTable[1].Number = 101;
        Place(6, 4, 10);
    }
    void TearDown() override {
        PlanPicture = PlanPictureState{};
        model::ResultFiles = model::ResultFileState{};
        SlabSpan = SlabSpanState{};
        StairStepList = StairStepListState{};
        PlanTest::TearDown();
    }
    // A `lx` x `ly` m slab at `scale` pixels per metre, one metre in from the picture's corner.
    void Place(double lx, double ly, double scale) {
        PlanPictureState& s = PlanPicture;
        s.PlanScale = scale;
        s.PlanOffsetX = s.PlanOffsetY = 1;
        s.PlanPictureWidth = s.PlanPictureHeight = 400;
        model::FloorEntry& f = model::Model.FloorTable[1];
        f.V9 = static_cast<std::int16_t>(XAxis(1, 0));
        f.V10 = static_cast<std::int16_t>(XAxis(2, static_cast<float>(lx)));
        f.V11 = static_cast<std::int16_t>(YAxis(1, 0));
        f.V12 = static_cast<std::int16_t>(YAxis(2, static_cast<float>(ly)));
        const double X[4] = {0, lx, lx, 0}, Y[4] = {0, 0, ly, ly};
        common::WorkPolygonState& w = common::WorkPolygon;
        for (int k = 0; k < 4; ++k) {
            w.WorkPolygonX[k + 1] = static_cast<float>(X[k]);
            w.WorkPolygonY[k + 1] = static_cast<float>(Y[k]);
            w.WorkPolygonX[k + 11] = static_cast<float>((X[k] + 1) * scale);
            w.WorkPolygonY[k + 11] = static_cast<float>((Y[k] + 1) * scale);
            s.PlanPolygonPoints[k] = {static_cast<std::int32_t>((X[k] + 1) * scale), static_cast<std::int32_t>((Y[k] + 1) * scale)};
            s.PlanCornerIndex[k] = k;
        }
        s.PlanPolygonPoints[4] = s.PlanPolygonPoints[0];
    }
    static model::FloorEntry& Slab() { return model::Model.FloorTable[1]; }
    int Draw(int fill, int hatch = 0) {
        rec.Clear();
        picture.Cls();
        DrawStoreyPlanSlab(picture, 1, 4, 9, fill, hatch);
        return hatch;
    }
    gui::Color At(int x, int y) const { return picture.Point(x, y); }
    gui::Picture picture{400, 400};
    gui::DrawRecorder rec;
};

TEST_F(StoreyPlanSlabTest, PlainSlabFillOutlineAndHatch) {
    EXPECT_EQ(Draw(1), 0);
    auto polys = rec.OfKind(DrawKind::Polygon);
    ASSERT_EQ(polys.size(), 1u);
    EXPECT_EQ(polys[0].colour, RGB(83, 170, 213));
    EXPECT_EQ(At(35, 25), RGB(20, 99, 156));
    // A preset hatch draws the outline again, hatched in dark blue.
    EXPECT_EQ(Draw(1, 2), 2);
    EXPECT_EQ(rec.OfKind(DrawKind::Polygon).size(), 2u);
    bool hatched = false;
    for (int y = 15; y < 45; ++y) hatched = hatched || At(35, y) == RGB(0, 0, 160);
    EXPECT_TRUE(hatched);
}

TEST_F(StoreyPlanSlabTest, RibbedOneWaySlabTakesItsFillAsOutlineAndNoHatch) {
    Slab().V5 = 1;
    Slab().V7 = 10, Slab().V8 = 40;
    PlanPicture.PlanScale = 5;  // g below 2 pixels: no ribs drawn, only the fill
    Place(6, 4, 5);
    EXPECT_EQ(Draw(1, 2), 0);
    auto polys = rec.OfKind(DrawKind::Polygon);
    ASSERT_GE(polys.size(), 1u);
    EXPECT_EQ(polys[0].colour, RGB(15, 71, 113));
}

TEST_F(StoreyPlanSlabTest, DomeRingsOnlyWhenLargeEnough) {
    Slab().V5 = 3;
    // Corners 1 and 3 are 6 x 4 m apart at 10 px/m: r = 72.1 / 16 = 4.5.
    EXPECT_EQ(Draw(1), 0);
    EXPECT_EQ(rec.OfKind(DrawKind::Circle).size(), 8u);
    EXPECT_EQ(rec.OfKind(DrawKind::Line).size(), 4u);
    Place(0.4, 0.3, 60);  // 30 pixels apart: r = 1.875
    Draw(1);
    EXPECT_EQ(rec.OfKind(DrawKind::Circle).size(), 0u);
}

TEST_F(StoreyPlanSlabTest, VaultArchesAndGenerators) {
    Slab().V5 = 5;
    Place(8, 4, 10);  // L12 = 80 px, L14 = 40 px: n = 4
    EXPECT_EQ(Draw(1), 0);
    EXPECT_EQ(rec.OfKind(DrawKind::Line).size(), 7u + 4u);
    Place(10, 1.9, 10);  // side 1-4 is 19 pixels
    Draw(1);
    EXPECT_EQ(rec.OfKind(DrawKind::Line).size(), 0u);
}

TEST_F(StoreyPlanSlabTest, TurningCodeWithoutStairIsNotOutlined) {
    Slab().V15 = 6;
    Draw(1);
    EXPECT_EQ(rec.OfKind(DrawKind::Polygon).size(), 0u);
    EXPECT_EQ(At(35, 25), RGB(255, 255, 255));
}

TEST_F(StoreyPlanSlabTest, CrossHatchedScheme) {
    Draw(28);
    EXPECT_EQ(rec.OfKind(DrawKind::Polygon).size(), 2u);
    bool solid = false, hatch = false;
    for (int y = 15; y < 45; ++y) {
        solid = solid || At(35, y) == RGB(19, 95, 151);
        hatch = hatch || At(35, y) == RGB(21, 111, 176);
    }
    EXPECT_TRUE(solid);
    EXPECT_TRUE(hatch);
}

TEST_F(StoreyPlanSlabTest, StraightStairStepsAndShadows) {
    Slab().V25 = 1;
    Slab().V15 = 3;  // runs along side 1-2
    Slab().V6 = 0, Slab().V16 = 300;
    struct Case {
        double scale;
        std::size_t lines;
    } cases[] = {{25, 2 + 19}, {50, 2 + 19 * 3}, {70, 2 + 19 * 4}};
    for (const Case& c : cases) {
        Place(6, 2, c.scale);
        Draw(1);
        EXPECT_EQ(rec.OfKind(DrawKind::Line).size(), c.lines) << c.scale;
    }
    Slab().V15 = 1000;  // 99 degrees: run code 1
    Place(4, 6, 25);
    Draw(1);
    EXPECT_EQ(rec.OfKind(DrawKind::Line).size(), 2u + 19u);
    Slab().V15 = 3;
    model::Model.FloorTable[1].V13 = 0;
    Place(6, 2, 25);
    // The slab marker (a named setting) non-zero: the stringers only.
    testing_support::TempFolder store;
    testing_support::SetEnvironment("ZOV_SETTINGS_DIR", store.File("store").c_str());
    rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "SlabRibMarker", "1");
    model::LoadNamedSettingsFromStore();
    ASSERT_EQ(floorfields::SlabMarkFlag(1), 1);
    Draw(1);
    EXPECT_EQ(rec.OfKind(DrawKind::Line).size(), 2u);
    rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
    model::LoadNamedSettingsFromStore();
    testing_support::ClearEnvironment("ZOV_SETTINGS_DIR");
    EXPECT_EQ(floorfields::SlabMarkFlag(1), 0);
}

TEST_F(StoreyPlanSlabTest, TurningStairPolygonsAndEdges) {
    Slab().V25 = 3;
    Slab().V15 = 5;
    Slab().V6 = 0, Slab().V16 = 204;  // 12 risers
    Place(4, 4, 20);
    Draw(1);
    EXPECT_EQ(rec.OfKind(DrawKind::Polygon).size(), 12u);
    EXPECT_EQ(rec.OfKind(DrawKind::Line).size(), 13u * 4u);
}

TEST_F(StoreyPlanSlabTest, RibsAppearWhenTheGapIsTwoPixels) {
    Slab().V5 = 1;  // one-way along X: pass X only
    Slab().V7 = 10, Slab().V8 = 40;
    Place(6, 4, 8);  // w 0.8, g 2.4 pixels
    Draw(1);
    const std::size_t at8 = rec.OfKind(DrawKind::Polygon).size();
    EXPECT_GT(at8, 2u);
    Place(6, 4, 6);  // g 1.8: none
    Draw(1);
    EXPECT_EQ(rec.OfKind(DrawKind::Polygon).size(), 1u);
}

// The narrow rib polygons drawn: their extents across the ribs (x for ribs
// along Y, y for ribs along X) and along them, in drawing order.
struct RibExtent {
    double lo, hi, from, to;
};
std::vector<RibExtent> NarrowRibs(const gui::DrawRecorder& rec, bool alongY) {
    std::vector<RibExtent> out;
    for (const auto& r : rec.OfKind(DrawKind::Polygon)) {
        double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
        for (std::size_t i = 0; i + 1 < r.coords.size(); i += 2) {
            x0 = std::min(x0, r.coords[i]), x1 = std::max(x1, r.coords[i]);
            y0 = std::min(y0, r.coords[i + 1]), y1 = std::max(y1, r.coords[i + 1]);
        }
        if (alongY ? x1 - x0 > 8 : y1 - y0 > 8) continue;  // the slab's own fill
        out.push_back(alongY ? RibExtent{x0, x1, y0, y1} : RibExtent{y0, y1, x0, x1});
    }
    return out;
}

// One-way ribs along Y on a 4.1 x 2 m slab at 20 px/m, ribs 10 cm wide at
// 50 cm: w = 2 px, g = 10 - 2 = 8 px. The reference line is x = 0 through
// corner 1, the corners lie at d = 0 and -4.1 m, so after the exchange
// dmin = 0, dmax = -4.1, sigma = +1 from corner 1 (20, 20); k0 = 0,
// k1 = nearest(-4.1 * 101 / 50) = -8, widened to 1 .. -9 (delta -1); with no
// edge beam 1 the start is x = (0 - 50 * 1 / 100) * 20 = -10. Rib n has its
// edges at 20 + x: 10n + 8 and 10n + 10; rib 1 starts outside (18), ribs
// 2..9 lie in 20 .. 102, rib 10 misses and ends the pass.
TEST_F(StoreyPlanSlabTest, RibsAlongYStartAtTheFirstCornerAndStepByTheSpacing) {
    Slab().V5 = 2;
    Slab().V7 = 10, Slab().V8 = 50;
    Place(4.1, 2, 20);
    Draw(1);
    ASSERT_TRUE(RibDirection.RibReferenceBeam == 0 && RibDirection.RibReferenceEdge == 0);
    const auto ribs = NarrowRibs(rec, true);
    ASSERT_EQ(ribs.size(), 8u) << rec.Dump();
    for (int n = 2; n <= 9; ++n) {
        const RibExtent& r = ribs[static_cast<std::size_t>(n - 2)];
        EXPECT_EQ(r.lo, 10 * n + 8) << n;
        EXPECT_EQ(r.hi, 10 * n + 10) << n;
        EXPECT_EQ(r.from, 20) << n;
        EXPECT_EQ(r.to, 60) << n;
    }
}

// The slab above with its ribs following a 30 cm beam on its first side
// (x = 0, the slab's direction beam): the beam's centre line x = 0 is the
// reference line itself and the start offset is h = 30 / 200 = 0.15 m.
// The corners lie at d = 0 and -4.1 as before; the exchange (|0| < |-4.1|)
// turns h to -0.15, so dmin = 0 + 0.15 = 0.15 and dmax = -4.1 + 0.15 =
// -3.95: k0 = nearest(0.303) = 0, k1 = nearest(-7.98) = -8, widened to
// 1 .. -9; r0 = 0.15 x 20 = 3 px, sigma = +1 from corner 1 (20, 20).
// - Without an edge beam on that side the start check takes
//   x = (0.15 - 0.5) x 20 = -7: rib n spans 20 - 7 + 10n - 2 .. + 2, that
//   is 10n + 11 .. 10n + 13, n = 1..8 (rib 9, 101 .. 103, leaves the slab).
// - With the beam as the side's edge beam x stays r0 = 3: rib n spans
//   10n + 21 .. 10n + 23, n = 1..7.
// Either way each rib lies 3 px (the half beam width) further into the
// slab than the ribs measured from the bare edge (10n + 8 .. 10n + 10).
TEST_F(StoreyPlanSlabTest, RibsFollowingABeamStartFromItsFace) {
    Slab().V5 = 2;
    Slab().V7 = 10, Slab().V8 = 50;
    Place(4.1, 2, 20);
    model::Model.BeamTotal = 1;
    model::BeamEntry& b = model::Model.BeamTable[1];
    b.Number = 4711;
    b.Width = 30;
    b.FaceOffset = 0;
    b.LineAxis = static_cast<std::int16_t>(XAxis(1, 0));
    b.StartAxis = static_cast<std::int16_t>(YAxis(1, 0));
    b.EndAxis = static_cast<std::int16_t>(YAxis(2, 2));
    Slab().V14 = 4711;
    struct Case {
        std::int32_t edgeBeam;
        int first, last, offset;
    };
    for (const Case c : {Case{0, 1, 8, 11}, Case{1, 1, 7, 21}}) {
        model::ResultFiles.FloorResults[1].EdgeSupportMember[0] = c.edgeBeam;
        Draw(1);
        ASSERT_EQ(RibDirection.RibReferenceBeam, 1);
        const auto ribs = NarrowRibs(rec, true);
        ASSERT_EQ(ribs.size(), static_cast<std::size_t>(c.last - c.first + 1)) << c.edgeBeam << rec.Dump();
        for (int n = c.first; n <= c.last; ++n) {
            const RibExtent& r = ribs[static_cast<std::size_t>(n - c.first)];
            EXPECT_EQ(r.lo, 10 * n + c.offset) << c.edgeBeam << " " << n;
            EXPECT_EQ(r.hi, 10 * n + c.offset + 2) << c.edgeBeam << " " << n;
            EXPECT_EQ(r.from, 20) << c.edgeBeam << " " << n;
            EXPECT_EQ(r.to, 60) << c.edgeBeam << " " << n;
        }
    }
}

// The slab above as a two-way slab: pass Y gives the same ribs (sigma +1),
// rib n with R0 = (10n + 8, 20), R1 = (10n + 8, 60), R2 = (10n + 10, 60),
// R3 = (10n + 10, 20); after both passes each is drawn again in the fill
// colour, inset by 2 sigma = 2 pixels across and 1 along:
// (10n + 10, 21), (10n + 10, 59), (10n + 8, 59), (10n + 8, 21).
// At 19 pixels per metre (below 20), with no rib mark and slab class 0,
// the ribs are outlined in the fill colour too; at 20 they are not.
TEST_F(StoreyPlanSlabTest, TwoWayRibsAreDrawnAgainInsetAndSmallScalesOutlineThemInTheFill) {
    Slab().V5 = 0;
    Slab().V7 = 10, Slab().V8 = 50;
    Place(4.1, 2, 20);
    Draw(1);
    const auto ribs = [this](int x1, int x2, int y1, int y2) {
        std::vector<gui::DrawRecord> out;
        for (const auto& r : rec.OfKind(DrawKind::Polygon))
            if (r.coords.size() == 8 && r.coords[0] == x1 && r.coords[1] == y1 && r.coords[2] == x1 && r.coords[3] == y2 &&
                r.coords[4] == x2 && r.coords[5] == y2 && r.coords[6] == x2 && r.coords[7] == y1)
                out.push_back(r);
        return out;
    };
    gui::Color A = 0, C = 0;
    for (int n = 2; n <= 9; ++n) {
        const auto drawn = ribs(10 * n + 8, 10 * n + 10, 20, 60);
        const auto inset = ribs(10 * n + 10, 10 * n + 8, 21, 59);
        ASSERT_EQ(drawn.size(), 1u) << n << rec.Dump();
        ASSERT_EQ(inset.size(), 1u) << n << rec.Dump();
        A = drawn[0].colour;
        C = inset[0].colour;
    }
    EXPECT_NE(A, C);
    EXPECT_EQ(ribs(18, 20, 20, 60).size(), 0u);
    EXPECT_EQ(ribs(108, 110, 20, 60).size(), 0u);
    // At 19 px/m: w = 1.9, g = 9.5 - 1.9 = 7.6; the start
    // x = (0 - 0.5) x 19 = -9.5 from 19, rib n's first edge at
    // 19 - 9.5 + 7.6 + 9.5 (n - 1) = 7.6 + 9.5 n, e.g. 26.6 -> 27 (rib 2).
    Place(4.1, 2, 19);
    Draw(1);
    std::size_t outlined = 0, other = 0;
    for (const auto& r : rec.OfKind(DrawKind::Polygon)) {
        if (r.coords.size() != 8 || r.coords[0] < 19 || r.coords[0] > 98) continue;
        if (std::abs(r.coords[4] - r.coords[0]) > 5 && std::abs(r.coords[5] - r.coords[1]) > 5) continue;  // the fill
        (r.colour == C ? outlined : other) += 1;
    }
    EXPECT_GE(outlined, 8u) << rec.Dump();
    EXPECT_EQ(other, 0u) << rec.Dump();
}

// The mirror of the ribs along Y: a 2 x 4.1 m one-way slab along X at
// 20 px/m, ribs 10/50 (w 2, g 8 px). The reference line is y = 0 through
// corner 1 (theta = atan 0 = 0, q = 1/|cos 0| = 1). The corners lie at
// d = 0, 0, -4.1, -4.1 (a point below y = 0 on the plan counts negative, as
// one beyond x = 0 does for ribs along Y): dmin = -4.1 (corner 3), dmax = 0
// (corner 1); the exchange gives dmin = 0 from corner 1 (20, 20), dmax =
// -4.1, sigma = +1; k0 = 0, k1 = nearest(-8.28) = -8, widened to 1 .. -9;
// r0 = 0, so with no edge beam 3 the start is y = (0 - 0.5) x 20 = -10 and
// rib n spans y 20 - 10 + 10n - 2 .. + 2 = 10n + 8 .. 10n + 10, n = 2..9
// (rib 1's first edge at 18 lies outside, rib 10's at 108 too and ends the
// pass).
// Following a 30 cm beam on y = 0 (the slab's direction beam, square to the
// sides 4-1 and 2-3, so no flag): the centre line y = 0 is the reference and
// h = 0.15, turned to -0.15 by the exchange: dmin = 0.15, dmax = -3.95,
// k0 = nearest(0.303) = 0, k1 = nearest(-7.98) = -8, widened to 1 .. -9,
// r0 = 0.15 x 20 = 3 px.
// - Edge beam 3 empty: the start check takes y = (0.15 - 0.5) x 20 = -7
//   (not r0 x q): rib n spans 20 - 7 + 10n - 2 .. + 2 = 10n + 11 .. 10n + 13,
//   n = 1..8 (rib 9, 101 .. 103, leaves the slab).
// - The beam as edge beam 3: y stays r0 = 3, rib n spans 10n + 21 .. 10n + 23,
//   n = 1..7.
// Every rib runs x 20 .. 60 across the slab.
TEST_F(StoreyPlanSlabTest, RibsAlongXStartAtTheFirstCornerAndStepByTheSpacing) {
    Slab().V5 = 1;
    Slab().V7 = 10, Slab().V8 = 50;
    Place(2, 4.1, 20);
    model::Model.BeamTotal = 1;
    model::BeamEntry& b = model::Model.BeamTable[1];
    b.Number = 4711;
    b.Width = 30;
    b.LineAxis = static_cast<std::int16_t>(YAxis(1, 0));
    b.StartAxis = static_cast<std::int16_t>(XAxis(1, 0));
    b.EndAxis = static_cast<std::int16_t>(XAxis(2, 2));
    struct Case {
        std::int32_t directionBeam, edgeBeam3;
        int first, last, offset;
    };
    for (const Case c : {Case{0, 0, 2, 9, 8}, Case{4711, 0, 1, 8, 11}, Case{4711, 1, 1, 7, 21}}) {
        Slab().V14 = c.directionBeam;
        model::ResultFiles.FloorResults[1].EdgeSupportMember[2] = c.edgeBeam3;
        Draw(1);
        ASSERT_EQ(RibDirection.RibReferenceBeam, c.directionBeam ? 1 : 0) << c.edgeBeam3;
        const auto ribs = NarrowRibs(rec, false);
        ASSERT_EQ(ribs.size(), static_cast<std::size_t>(c.last - c.first + 1)) << c.offset << rec.Dump();
        for (int n = c.first; n <= c.last; ++n) {
            const RibExtent& r = ribs[static_cast<std::size_t>(n - c.first)];
            EXPECT_EQ(r.lo, 10 * n + c.offset) << c.offset << " " << n;
            EXPECT_EQ(r.hi, 10 * n + c.offset + 2) << c.offset << " " << n;
            EXPECT_EQ(r.from, 20) << n;
            EXPECT_EQ(r.to, 60) << n;
        }
    }
}

// Ribs along Y measured from a side named as the reference edge. A member
// number beyond the beam table's range on a side makes the span routine
// name an edge without a beam (every corner is square, the first edge with
// a member wins); the reference side is the side of that member, and the
// reference line that side's own axis.
// - Side 1-2 (y = 0, the other family; a member on side 1-2): the
//   reference becomes the line through corner 1 square to it, x = 0. The
//   start check (edge beams 1, 2 empty) and h (corner 2: 1.01 x 90 > 90,
//   edge beam 2 empty) give the bare slab's ribs: 10n + 8 .. 10n + 10,
//   n = 2..9. (A square through corner 2, x = 4.1, would step from 102
//   leftwards: ribs at 102 - 8 - 10(n - 1) and 2 less.)
// - Side 4-1 (x = 0, the ribs' own family; a member on side 4-1): the axis
//   copied, the reference x = 0 again. The member is edge beam 1, so the
//   start check fails and x = r0 = 0: one spacing later than the bare slab,
//   whose first rib (18 .. 20) lay outside anyway: the same ribs.
// (Each member names its own side: the span routine's edge A-B is side 1-2.)
TEST_F(StoreyPlanSlabTest, RibsMeasuredFromAReferenceEdge) {
    Slab().V5 = 2;
    Slab().V7 = 10, Slab().V8 = 50;
    Place(4.1, 2, 20);
    struct Case {
        int memberEdge;  // edge beam holding the member: 3 side 1-2, 1 side 4-1
        std::int32_t side;
    };
    for (const Case c : {Case{3, 1}, Case{1, 4}}) {
        for (int k = 0; k < 4; ++k) model::ResultFiles.FloorResults[1].EdgeSupportMember[k] = 0;
        model::ResultFiles.FloorResults[1].EdgeSupportMember[c.memberEdge - 1] = 30000;
        Draw(1);
        ASSERT_EQ(RibDirection.RibReferenceBeam, 0) << c.side;
        ASSERT_EQ(RibDirection.RibReferenceEdge, c.side);
        const auto ribs = NarrowRibs(rec, true);
        ASSERT_EQ(ribs.size(), 8u) << c.side << rec.Dump();
        for (int n = 2; n <= 9; ++n) {
            const RibExtent& r = ribs[static_cast<std::size_t>(n - 2)];
            EXPECT_EQ(r.lo, 10 * n + 8) << c.side << " " << n;
            EXPECT_EQ(r.hi, 10 * n + 10) << c.side << " " << n;
            EXPECT_EQ(r.from, 20) << n;
            EXPECT_EQ(r.to, 60) << n;
        }
    }
}

// The dimension from the last rib to the beam beyond it, on the 4.1 x 2 m
// slab with ribs along Y (10/50) at 60 px/m: w = 6, g = 30 - 6 = 24 px,
// label size t = nearest(60 / 8 = 7.5) = 8, raised to 11.
// The ribs follow a 30 cm beam on x = 0 (the direction beam): h = 0.15,
// turned to -0.15, dmin = 0.15, dmax = -3.95, k0 = 0, k1 = -8, widened to
// 1 .. -9 (delta = -1), sigma = +1 from corner 1 (60, 60); the start check
// (no edge beam 1) gives x = (0.15 - 0.5) x 60 = -21, so rib n spans
// 60 - 21 + 30n - 6 .. + 6 = 30n + 33 .. 30n + 39, n = 1..8 (rib 9's
// second edge at 309 misses). The last rib edge runs x = 279, y 60 .. 180:
// the label point is y = (3 x 180 + 60) / 4 = 150, x = 279, that is
// (3.65, 1.5) m. With delta < 0 the beam is edge beam 2, and P2.x >= P3.x
// takes its face -f1 towards the slab.
// - A 30 cm beam on x = 4.1 (f1 = 0.15): the face x = 3.95, the foot
//   (3.95, 1.5) = (297, 150) px, v = nearest(100 x 0.3) = 30; the foot lies
//   beyond the point (297 > 279), so nothing moves.
// - The same beam with offset code 100 (f2 = 0.1, f1 = 0.3 - 0.1 = 0.2):
//   the face x = 3.9, foot (294, 150), v = 25.
// - A 30 cm beam on x = 3.6: the face x = 3.45, foot (267, 150), v0 = 20;
//   the foot lies on the ribs' side (267 < 279), so the point moves one
//   spacing towards it: 279 + (267 - 279) x 50 / 20 = 249, v = 50 - 20 = 30.
// The line runs from the point to the foot in colour code 14, a tick of
// half-length 11 / 4 = 2.75 across it at each end (y 147.25 .. 152.75, drawn
// 147 .. 153); the text is written from the midpoint shifted by
// (-11 / 2, -11 / 4) at the angle 90 - 90 = 0 (the ribs run at 90 degrees,
// no flag), its cell 0.8 x 11 = 8.8 above: (mid x - 5.5, 138.45).
TEST_F(StoreyPlanSlabTest, RibLabelMeasuresFromTheLastRibToTheBeamFace) {
    Slab().V5 = 2;
    Slab().V7 = 10, Slab().V8 = 50;
    Place(4.1, 2, 60);
    model::Model.BeamTotal = 2;
    model::BeamEntry& ref = model::Model.BeamTable[1];
    ref.Number = 4711;
    ref.Width = 30;
    ref.LineAxis = static_cast<std::int16_t>(XAxis(1, 0));
    ref.StartAxis = static_cast<std::int16_t>(YAxis(1, 0));
    ref.EndAxis = static_cast<std::int16_t>(YAxis(2, 2));
    Slab().V14 = 4711;
    model::BeamEntry& edge = model::Model.BeamTable[2];
    edge.Number = 4712;
    edge.Width = 30;
    edge.StartAxis = ref.StartAxis;
    edge.EndAxis = ref.EndAxis;
    model::ResultFiles.FloorResults[1].EdgeSupportMember[1] = 2;
    struct Case {
        float axis;
        std::int32_t offsetCode;
        double point, foot;
        const char* text;
    };
    for (const Case c : {Case{4.1f, 0, 279, 297, "30"}, Case{4.1f, 100, 279, 294, "25"}, Case{3.6f, 0, 249, 267, "30"}}) {
        edge.LineAxis = static_cast<std::int16_t>(XAxis(3, c.axis));
        edge.FaceOffset = c.offsetCode;
        Draw(1);
        ASSERT_EQ(RibDirection.RibReferenceBeam, 1);
        const auto ribs = NarrowRibs(rec, true);
        ASSERT_EQ(ribs.size(), 8u) << rec.Dump();
        EXPECT_EQ(ribs.back().lo, 30 * 8 + 33);
        EXPECT_EQ(ribs.back().hi, 30 * 8 + 39);
        std::vector<gui::DrawRecord> yellow;
        for (const auto& r : rec.OfKind(DrawKind::Line))
            if (r.colour == ColourOfCode(14)) yellow.push_back(r);
        ASSERT_EQ(yellow.size(), 3u) << c.text << rec.Dump();
        EXPECT_EQ(yellow[0].coords, (std::vector<double>{c.point, 150, c.foot, 150})) << c.text;
        EXPECT_EQ(yellow[1].coords, (std::vector<double>{c.point, 147, c.point, 153})) << c.text;
        EXPECT_EQ(yellow[2].coords, (std::vector<double>{c.foot, 147, c.foot, 153})) << c.text;
        const auto texts = rec.OfKind(DrawKind::Text);
        ASSERT_EQ(texts.size(), 1u) << c.text << rec.Dump();
        EXPECT_EQ(texts[0].text, c.text);
        EXPECT_EQ(RibDirection.RibAngle, 90);
        EXPECT_EQ(texts[0].angle, 0);
        EXPECT_NEAR(texts[0].coords[0], (c.point + c.foot) / 2 - 5.5, 1) << c.text;
        EXPECT_NEAR(texts[0].coords[1], 138.45, 1) << c.text;
    }
}

// The mirror for ribs along X: the 2 x 4.1 m slab (one-way along X) at
// 60 px/m, 10/50 (w 6, g 24 px, t = 11), following a 30 cm beam on y = 0
// (the direction beam, 0 degrees, no flag): as along Y, h = 0.15 turned to
// -0.15, delta = -1, sigma = +1 from corner 1 (60, 60), start y = (0.15 -
// 0.5) x 60 = -21, rib n spans y 30n + 33 .. 30n + 39, n = 1..8; the last
// rib edge runs y = 279, x 60 .. 180. The label point is x = (3 x 180 +
// 60) / 4 = 150 on it, (1.5, 3.65) m. With delta < 0 the beam is edge beam
// 4 (side 3-4) and P4.y >= P3.y takes its face -f1: a 30 cm beam on y = 4.1
// has its face at y = 3.95, the foot (150, 297), v = 30 (the foot lies
// beyond the point: nothing moves). The ticks run along the ribs (theta =
// 0): x 147.25 .. 152.75, drawn 147 .. 153. The text is written at the
// angle 0 + 90 = 90 from the midpoint (150, 288) shifted by (-11 / 4,
// +11 / 2) = (147.25, 293.5), its cell 0.8 x 11 = 8.8 to the left at 90
// degrees: (138.45, 293.5).
TEST_F(StoreyPlanSlabTest, RibLabelAlongXMeasuresFromTheLastRibToTheBeamFace) {
    Slab().V5 = 1;
    Slab().V7 = 10, Slab().V8 = 50;
    Place(2, 4.1, 60);
    model::Model.BeamTotal = 2;
    model::BeamEntry& ref = model::Model.BeamTable[1];
    ref.Number = 4711;
    ref.Width = 30;
    ref.LineAxis = static_cast<std::int16_t>(YAxis(1, 0));
    ref.StartAxis = static_cast<std::int16_t>(XAxis(1, 0));
    ref.EndAxis = static_cast<std::int16_t>(XAxis(2, 2));
    Slab().V14 = 4711;
    model::BeamEntry& edge = model::Model.BeamTable[2];
    edge.Number = 4712;
    edge.Width = 30;
    edge.LineAxis = static_cast<std::int16_t>(YAxis(3, 4.1f));
    edge.StartAxis = ref.StartAxis;
    edge.EndAxis = ref.EndAxis;
    model::ResultFiles.FloorResults[1].EdgeSupportMember[3] = 2;  // side 3-4
    Draw(1);
    ASSERT_EQ(RibDirection.RibReferenceBeam, 1);
    const auto ribs = NarrowRibs(rec, false);
    ASSERT_EQ(ribs.size(), 8u) << rec.Dump();
    EXPECT_EQ(ribs.back().lo, 30 * 8 + 33);
    EXPECT_EQ(ribs.back().hi, 30 * 8 + 39);
    std::vector<gui::DrawRecord> yellow;
    for (const auto& r : rec.OfKind(DrawKind::Line))
        if (r.colour == ColourOfCode(14)) yellow.push_back(r);
    ASSERT_EQ(yellow.size(), 3u) << rec.Dump();
    EXPECT_EQ(yellow[0].coords, (std::vector<double>{150, 279, 150, 297}));
    EXPECT_EQ(yellow[1].coords, (std::vector<double>{147, 279, 153, 279}));
    EXPECT_EQ(yellow[2].coords, (std::vector<double>{147, 297, 153, 297}));
    const auto texts = rec.OfKind(DrawKind::Text);
    ASSERT_EQ(texts.size(), 1u) << rec.Dump();
    EXPECT_EQ(texts[0].text, "30");
    EXPECT_EQ(RibDirection.RibAngle, 0);
    EXPECT_EQ(texts[0].angle, 900);  // the font escapement, tenths of a degree
    EXPECT_NEAR(texts[0].coords[0], 138.45, 1);
    EXPECT_NEAR(texts[0].coords[1], 293.5, 1);
}

TEST_F(StoreyPlanSlabTest, FreeEdgesBecomeEdgeRibs) {
    Slab().V5 = 1;
    Slab().V7 = 20, Slab().V8 = 60;
    Place(6, 4, 25);  // e = 5 + 1 = 6 pixels
    Draw(1);
    std::size_t wide = 0;
    for (const auto& r : rec.OfKind(DrawKind::Line)) wide += r.width == 6;
    EXPECT_EQ(wide, 4u);  // every edge is free
    for (int k = 0; k < 4; ++k) model::ResultFiles.FloorResults[1].EdgeSupportMember[k] = 5;
    Draw(1);
    wide = 0;
    for (const auto& r : rec.OfKind(DrawKind::Line)) wide += r.width == 6;
    EXPECT_EQ(wide, 0u);
}

}  // namespace
}  // namespace dralip::test
