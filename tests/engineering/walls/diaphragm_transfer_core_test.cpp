// The wall-diaphragm transfer check's core with the viewer's and the printed
// chapter's rules: contact points, faces, the overlap cut, the beams a wall
// takes, the surplus areas and the concrete share.

#include "engineering/walls/diaphragm_transfer_core.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace engineering {
namespace {

const TransferRules Screen = ScreenTransferRules();
const TransferRules Printed = PrintedTransferRules();

// A 4 x 1 m wall: points 1 (0, 0), 2 (4, 0), 3 (4, 1), 4 (0, 1), closed at 5.
struct Wall {
    float x[6] = {0, 0, 4, 4, 0, 0}, y[6] = {0, 0, 0, 1, 1, 0};
    TransferOutline Outline() const { return {std::span<const float>(x, 6), std::span<const float>(y, 6), 5}; }
};

struct Quad {
    float x[6] = {}, y[6] = {};
    Quad(float x0, float y0, float x1, float y1) {
        const float xs[4] = {x0, x1, x1, x0}, ys[4] = {y0, y0, y1, y1};
        for (int k = 0; k < 4; ++k) x[k + 1] = xs[k], y[k + 1] = ys[k];
        x[5] = x[1], y[5] = y[1];
    }
};

std::string Dump(const std::vector<TransferFace>& faces) {
    std::string s;
    for (const TransferFace& f : faces)
        s += "e" + std::to_string(f.Edge) + " " + std::to_string(f.Member) + ":" + std::to_string(f.Depth) + " " +
             std::to_string(std::lround(f.R1 * 100)) + "-" + std::to_string(std::lround(f.R2 * 100)) + "; ";
    return s;
}

TransferFace Face(std::int32_t member, std::int32_t depth, float r1, float r2) {
    TransferFace f;
    f.Edge = 1, f.Member = member, f.Depth = depth;
    f.R1 = r1, f.R2 = r2, f.X1 = r1, f.X2 = r2;
    return f;
}

// A slab over the wall's right half: its side x = 2 crosses edges 1 and 3,
// wall points 2 and 3 lie in it; the faces run 2..4 m along edge 1, the
// whole edge 2 and 0..2 m along edge 3. A slab crossing the wall at 10° or
// less gives no crossing. Both rule sets alike.
TEST(DiaphragmTransferCore, SlabFacesAlongTheOutline) {
    const Wall w;
    for (const TransferRules& rules : {Screen, Printed}) {
        const Quad q(2, -3, 6, 3);
        std::vector<TransferContactPoint> pts;
        ASSERT_TRUE(SlabContactPoints(w.Outline(), q.x, q.y, rules, pts));
        ASSERT_EQ(pts.size(), 4u);
        std::vector<TransferFace> faces;
        bool overflow = false;
        EXPECT_EQ(AddTransferFaces(w.Outline(), pts, 15, 7, faces, overflow), 2);
        EXPECT_FALSE(overflow);
        EXPECT_EQ(Dump(faces), "e1 7:15 200-400; e2 7:15 0-100; e3 7:15 0-200; ");

        // A slab side at 8° to edge 1 (through (1, -0.07) and (3, 0.21),
        // crossing it at x = 1.5): no crossing there; its side x = 1 at 90° gives one.
        Quad skew(0, 0, 0, 0);
        const float sx[6] = {0, 1, 3, 3, 1, 1}, sy[6] = {0, -0.07f, 0.21f, 5, 5, -0.07f};
        std::copy(sx, sx + 6, skew.x), std::copy(sy, sy + 6, skew.y);
        std::vector<TransferContactPoint> none;
        ASSERT_TRUE(SlabContactPoints(w.Outline(), skew.x, skew.y, rules, none));
        int onEdge1 = 0;
        for (const TransferContactPoint& p : none)
            if (p.Edge == 1) {
                ++onEdge1;
                EXPECT_NEAR(p.X, 1, 1e-6);
            }
        EXPECT_EQ(onEdge1, 1);
    }
}

// Points on the last edge and on edge 1 join across outline point 1.
TEST(DiaphragmTransferCore, FacesCloseOverTheFirstPoint) {
    const Wall w;
    std::vector<TransferFace> faces;
    bool overflow = false;
    const std::vector<TransferContactPoint> pts = {{0, 0.5, 4, false}, {1.5, 0, 1, false}, {0, 0, 1, true}};
    AddTransferFaces(w.Outline(), pts, 20, 3, faces, overflow);
    // Point 1 itself and the crossing at 1.5 m bound the face on edge 1; the
    // crossing on edge 4 and point 1 the one on edge 4, found at both ends of
    // the closed list and kept once by the overlap cut.
    EXPECT_EQ(Dump(faces), "e4 3:20 50-100; e1 3:20 0-150; e4 3:20 50-100; ");
    ASSERT_TRUE(ResolveTransferOverlaps(w.Outline(), faces));
    EXPECT_EQ(Dump(faces), "e1 3:20 0-150; e4 3:20 50-100; ");
    // Two points 1 mm apart make no face.
    std::vector<TransferFace> near;
    AddTransferFaces(w.Outline(), {{1, 0, 1, false}, {1.001, 0, 1, false}}, 20, 3, near, overflow);
    EXPECT_TRUE(near.empty());
}

// The overlap cut: each stretch goes to the thickest face over it, pieces of
// one member join, a face whose place takes no piece goes. The last case is
// three faces with a gap: the 10 cm face's own unsplit copy stayed beside
// its piece in print before and counted 2..4 m twice.
TEST(DiaphragmTransferCore, OverlapsGoToTheThickerFaceOnce) {
    struct Case {
        const char* name;
        std::vector<TransferFace> faces;
        const char* expected;
    };
    const Case cases[] = {
        {"two slabs", {Face(1, 15, 1.5f, 4), Face(2, 20, 0, 2.5f)}, "e1 2:20 0-250; e1 1:15 250-400; "},
        {"equal depths: the first along keeps the overlap", {Face(1, 15, 0, 2.5f), Face(2, 15, 1.5f, 4)},
         "e1 1:15 0-250; e1 2:15 250-400; "},
        {"a face under 1 cm goes", {Face(1, 15, 0.5f, 0.505f), Face(2, 15, 1, 2)}, "e1 2:15 100-200; "},
        {"a piece under 2 cm goes", {Face(1, 15, 0, 1), Face(2, 20, 0.99f, 2)}, "e1 1:15 0-99; e1 2:20 100-200; "},
        {"pieces of one slab join", {Face(1, 20, 0, 4), Face(2, 15, 1, 2)}, "e1 1:20 0-400; "},
        {"a gap between faces", {Face(1, 20, 0, 1), Face(2, 10, 2, 5), Face(3, 30, 4, 6)},
         "e1 1:20 0-100; e1 2:10 200-400; e1 3:30 400-600; "},
    };
    const Wall w;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<TransferFace> faces = c.faces;
        ASSERT_TRUE(ResolveTransferOverlaps(w.Outline(), faces));
        EXPECT_EQ(Dump(faces), c.expected);
    }
}

// A beam along y meeting the wall's bottom edge with its first end: the two
// crossings of its long sides with edge 1 bound its face.
TEST(DiaphragmTransferCore, BeamFaceBetweenItsSides) {
    const Wall w;
    for (const TransferRules& rules : {Screen, Printed}) {
        // C1 (1.85, -0.5), C2 (2.15, -0.5) at the wall end, C3 (2.15, -5), C4 (1.85, -5).
        const float x[6] = {0, 1.85f, 2.15f, 2.15f, 1.85f, 1.85f}, y[6] = {0, 0.5f, 0.5f, -5, -5, 0.5f};
        std::vector<TransferContactPoint> pts;
        ASSERT_TRUE(BeamContactPoints(w.Outline(), x, y, true, rules, pts));
        std::vector<TransferFace> faces;
        bool overflow = false;
        AddTransferFaces(w.Outline(), pts, 50, 10009, faces, overflow);
        EXPECT_EQ(Dump(faces), "e1 10009:50 185-215; ");
    }
}

// A beam whose second long side is skewed: C1 (1.85, 0.5), C2 (2.15, 0.05)
// at the wall, C3 (6.15, -0.2), C4 (1.85, -5). Side C1-C4 runs at 270° and
// crosses edge 1 (y = 0, at 0°) at x = 1.85 under both rules. Side C2-C3
// runs at atan(0.25 / 4) = 3.58° below the edge, within 5° of it, and
// crosses it at x = 2.15 + 0.05 / 0.0625 = 2.95: the viewer judges the side
// by its own direction and leaves that crossing out; the printer judges both
// sides by the first side's 270° and takes it, a face 1.85-2.95 m. No wall
// corner lies in the beam.
TEST(DiaphragmTransferCore, ASkewedBeamSideByEachProgramsAngle) {
    const Wall w;
    const float x[6] = {0, 1.85f, 2.15f, 6.15f, 1.85f, 1.85f}, y[6] = {0, 0.5f, 0.05f, -0.2f, -5, 0.5f};
    for (const bool viewer : {true, false}) {
        std::vector<TransferContactPoint> pts;
        ASSERT_TRUE(BeamContactPoints(w.Outline(), x, y, true, viewer ? Screen : Printed, pts));
        ASSERT_EQ(pts.size(), viewer ? 1U : 2U) << viewer;
        EXPECT_NEAR(pts[0].X, 1.85, 1e-6);
        EXPECT_NEAR(pts[0].Y, 0, 1e-6);
        EXPECT_EQ(pts[0].Edge, 1);
        if (!viewer) {
            EXPECT_NEAR(pts[1].X, 2.95, 1e-5);
            EXPECT_EQ(pts[1].Edge, 1);
            std::vector<TransferFace> faces;
            bool overflow = false;
            AddTransferFaces(w.Outline(), pts, 50, 10009, faces, overflow);
            EXPECT_EQ(Dump(faces), "e1 10009:50 185-295; ");
        }
    }
}

// A slab far out on the plan: corners (0, 19999), (10, 19999), (10, 20000),
// (0, 20001); the wall's corner at (5.0078125, 20000.5). The vertical line
// through it crosses the slab's top edge at 20001 - 5.0078125 / 10 =
// 20000.49921875, 0.00078 m below the corner: more than half the 0.001 m
// tolerance, outside in the printer's double crossings. As a single the
// crossing is 20000.5 (the singles there lie 0.00195 m apart), the corner
// itself: inside in the viewer's.
TEST(DiaphragmTransferCore, AVertexOnTheSlabEdgeByEachProgramsCrossings) {
    const float sx[6] = {0, 0, 10, 10, 0, 0}, sy[6] = {0, 19999, 19999, 20000, 20001, 19999};
    const float wx[5] = {0, 5.0078125f, 5.0078125f, 6, 5.0078125f}, wy[5] = {0, 20000.5f, 20003, 20003, 20000.5f};
    const TransferOutline wall{std::span<const float>(wx, 5), std::span<const float>(wy, 5), 4};
    for (const bool viewer : {true, false}) {
        std::vector<TransferContactPoint> pts;
        ASSERT_TRUE(SlabContactPoints(wall, sx, sy, viewer ? Screen : Printed, pts));
        const auto vertices = std::count_if(pts.begin(), pts.end(), [](const TransferContactPoint& p) { return p.Vertex; });
        EXPECT_EQ(vertices, viewer ? 1 : 0) << viewer;
    }
}

TEST(DiaphragmTransferCore, TheBeamsAWallTakes) {
    struct Column {
        std::int32_t first, second;
        bool panel, slab, taken;
    };
    const Column columns[] = {
        {5, 8, false, false, true},  {8, 5, false, true, true},   {5, 0, false, false, false},  // a cantilever
        {5, 0, false, true, true},   {5, 5, false, false, false}, {5, 8, true, false, false},   // a panel beside no slab
        {5, 8, true, true, true},    {6, 8, false, true, false},
    };
    for (const Column& c : columns)
        EXPECT_EQ(ColumnWallTakesBeam(5, c.first, c.second, c.panel, c.slab), c.taken) << c.first << " " << c.second;

    // A panel between columns 3 and 4: an entry meeting both becomes both
    // continuations (the printed chapter took it as the first only) and
    // meets the panel with its first end.
    std::int32_t first = 0, second = 0;
    EXPECT_TRUE(PanelTakesBeam(12, 4, 3, 0, 3, 4, first, second));
    EXPECT_EQ(first, 12);
    EXPECT_EQ(second, 12);
    EXPECT_EQ(PanelBeamEnd(12, 20, 0, 0, first, second), 1);
    // At 15° or more only a continuation is taken.
    first = 0, second = 14;
    EXPECT_FALSE(PanelTakesBeam(13, 3, 9, 15, 3, 4, first, second));
    EXPECT_TRUE(PanelTakesBeam(14, 9, 10, 90, 3, 4, first, second));
    EXPECT_EQ(PanelBeamEnd(14, 20, 0, 0, first, second), 1);
    EXPECT_EQ(PanelBeamEnd(15, 20, 0, 20, first, second), 2);
    EXPECT_EQ(PanelBeamEnd(16, 20, 0, 0, first, second), 0);
    // An end without a column continues nothing.
    first = second = 0;
    EXPECT_FALSE(PanelTakesBeam(17, 0, 9, 0, 0, 4, first, second));
}

// The end cross axes move 5 cm to the side the support reaches further; a
// part of exactly 5 cm (stored in single precision) moves nothing: the
// printed chapter compared it in double precision (0.0500000007 > 0.05) and
// moved the axis where the viewer did not.
TEST(DiaphragmTransferCore, BeamEndsMoveTowardsTheLargerSupportPart) {
    struct Case {
        float outer, inner;
        double start;
    };
    const Case cases[] = {{0.25f, 0.15f, -0.05}, {0.15f, 0.25f, 0.05}, {0.2f, 0.2f, 0},
                          {0.05f, 0.0f, 0},      {0.0f, 0.05f, 0},      {0.051f, 0.0f, -0.05}};
    for (const Case& c : cases) {
        EXPECT_EQ(BeamStartShift(c.outer, c.inner), c.start) << c.outer << " " << c.inner;
        EXPECT_EQ(BeamEndShift(c.outer, c.inner), -c.start) << c.outer << " " << c.inner;
    }
}

// Worked by hand: straight Y bars ø12/15: 144 / 127.3 × 100 / 15 = 7.5412
// cm²/m; bent bars ø10/20 over the supports: 100 / 127.3 × 5 = 3.9277; the
// first edge's required area 5.0 leaves a shortfall of 1.0723, which the
// printed chapter keeps (7.5412 − 1.0723 = 6.4689) and the viewer limits at
// 0 (7.5412); at edge 3 both limit it. Distribution bars ø8/25 (64 / 127.3 ×
// 4 = 2.0110) and transfer bars ø10/20 on edge 3 (bit 8) count for a
// continuous slab.
TEST(DiaphragmTransferCore, SlabSurplusByEdgeAndRules) {
    SlabFaceBars b;
    b.SpanB = TransferBarAreaPerMetre(12, 15, 0);
    b.OverB = TransferBarAreaPerMetre(10, 20, 0);
    b.SpanA = TransferBarAreaPerMetre(10, 15, 0);
    b.OverA = 0;
    b.Required[1] = b.Required[3] = 5.0;
    b.Support[2] = TransferBarAreaPerMetre(8, 20, 0), b.Required[2] = 1.0;
    EXPECT_NEAR(b.SpanB, 7.5412, 1e-4);
    EXPECT_NEAR(b.OverB, 3.9277, 1e-4);
    struct Case {
        std::int32_t edge;
        bool continuous;
        double screen, printed;
    };
    const double ex2 = 64 / 127.3 * 5 - 1.0;  // ø8/20 less 1.0
    const Case cases[] = {
        {1, false, 7.5412, 6.4689},
        {3, false, 7.5412, 7.5412},
        {2, false, 100 / 127.3 * 100 / 15 + ex2, 100 / 127.3 * 100 / 15 + ex2},
        {4, false, 100 / 127.3 * 100 / 15, 100 / 127.3 * 100 / 15},
        {0, false, 0, 0},
        {1, true, 7.5412 + 2.0110, 6.4689 + 2.0110},
        {3, true, 7.5412 + 2.0110 + 3.9277, 7.5412 + 2.0110 + 3.9277},
    };
    for (const Case& c : cases) {
        SlabFaceBars bars = b;
        bars.Continuous = c.continuous;
        bars.Distribution = TransferBarAreaPerMetre(8, 25, 0);
        bars.Transfer = TransferBarAreaPerMetre(10, 20, 0);
        bars.TransferEdges = 8;
        EXPECT_NEAR(SlabFaceSurplusArea(bars, c.edge, Screen), c.screen, 2e-4) << c.edge << c.continuous;
        EXPECT_NEAR(SlabFaceSurplusArea(bars, c.edge, Printed), c.printed, 2e-4) << c.edge << c.continuous;
    }
    // A shortfall deeper than the straight bars gives 0, never less.
    SlabFaceBars deep = b;
    deep.Required[1] = 50;
    EXPECT_EQ(SlabFaceSurplusArea(deep, 1, Printed), 0);
}

TEST(DiaphragmTransferCore, StoredSurplusAreas) {
    struct Case {
        double area;
        bool limit;
        std::int32_t value, code;
    };
    const Case cases[] = {
        {300, true, 30000, 1}, {301, true, 1735, 2}, {350, true, 1871, 2},
        {40000, true, 17321, 2},   // limited at 30000
        {40000, false, 20000, 2},  // a printed slab face is not limited
        {0, true, 0, 1},
    };
    for (const Case& c : cases) {
        TransferFace f;
        StoreSurplusArea(f, c.area, c.limit);
        EXPECT_EQ(f.AsbValue, c.value) << c.area;
        EXPECT_EQ(f.AsbCode, c.code) << c.area;
    }
    TransferFace f;
    StoreSurplusArea(f, 350, true);
    EXPECT_NEAR(StoredSurplusArea(f), 18.71 * 18.71, 1e-9);
    EXPECT_EQ(BeamFaceSurplusArea(10, 2, 15), 0);
    EXPECT_NEAR(BeamFaceSurplusArea(10, 6, 15), 1, 1e-12);
    EXPECT_EQ(PanelFaceBarArea(5000, 600), 30000);
    EXPECT_NEAR(PanelFaceBarArea(5.0265, 300), 30.159, 1e-3);
}

TEST(DiaphragmTransferCore, TheNearestSlabEdge) {
    const Quad q(0, 0, 4, 4);  // edges 1 y = 0, 2 x = 4, 3 y = 4, 4 x = 0
    for (const TransferRules& rules : {Screen, Printed}) {
        EXPECT_EQ(NearestSlabEdge(q.x, q.y, 1, 0.2, 3, 0.2, rules), 1);
        EXPECT_EQ(NearestSlabEdge(q.x, q.y, 3.8, 1, 3.8, 3, rules), 2);
        EXPECT_EQ(NearestSlabEdge(q.x, q.y, 1, 3.9, 2, 3.9, rules), 3);
        // As near to edge 1 as to edge 2: the even edge.
        EXPECT_EQ(NearestSlabEdge(q.x, q.y, 3.5, 0.5, 3.5, 0.5, rules), 2);
        const Quad point(1, 1, 1, 1);
        EXPECT_EQ(NearestSlabEdge(point.x, point.y, 0, 0, 1, 1, rules), 0);
    }
    // A face at the point (3.499999995, 0.5): its distance sum to edge 1 is
    // 2 × 0.5 = 1, to edge 2 2 × 0.500000005 = 1.00000001. In single
    // precision (the viewer) both are 1, a tie the even edge takes; in double
    // (the printer) edge 1 is nearer.
    EXPECT_EQ(NearestSlabEdge(q.x, q.y, 3.499999995, 0.5, 3.499999995, 0.5, Screen), 2);
    EXPECT_EQ(NearestSlabEdge(q.x, q.y, 3.499999995, 0.5, 3.499999995, 0.5, Printed), 1);
}

// Worked by hand: a face 50 cm deep and 0.30 m long along an edge at 270°
// in a C25 wall (fck 250 kgf/cm², γc 1.5): fctd = 1.106 × √250 / 1.5 =
// 11.658 kgf/cm²; Vcy = 0.5 × 0.30 × 11.658 × 10 = 17.49 t, Vcx = 0. The
// demand: shears 10 / 8 below and 4 / 9 above, D = 1.25 where it applies.
TEST(DiaphragmTransferCore, ConcreteShareAndDemand) {
    const double fctd = 1.106 * std::sqrt(250.0) / 1.5;
    EXPECT_NEAR(fctd, 11.658, 1e-3);
    const TransferConcreteShare s = TransferConcreteShareOf(50, 0.30, 270 / 57.29577951308232, fctd);
    EXPECT_NEAR(s.Vcy, 17.487, 1e-3);
    EXPECT_NEAR(s.Vcx, 0, 1e-9);
    const TransferConcreteShare d45 = TransferConcreteShareOf(20, 1.0, 3 * 0.7853981633974483, 10);
    EXPECT_NEAR(d45.Vcx, 0.2 * 10 * 10 * std::sqrt(0.5), 1e-9);
    EXPECT_NEAR(d45.Vcy, d45.Vcx, 1e-9);
    const TransferDemand with = TransferDemandOf(10, 8, 4, 9, 1.25, true);
    EXPECT_NEAR(with.Vx, 7.5, 1e-12);
    EXPECT_NEAR(with.Vy, 1.25, 1e-12);
    const TransferDemand without = TransferDemandOf(10, 8, 4, 9, 1.25, false);
    EXPECT_NEAR(without.Vx, 6, 1e-12);
    EXPECT_NEAR(without.Vy, 1, 1e-12);
}

}  // namespace
}  // namespace engineering
