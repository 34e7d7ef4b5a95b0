// The slab rows of the quantity take-off: plain slabs with free edges, the
// shell surfaces, ribbed, waffle and void slabs, and the void former's
// bottom plate from the slab-system catalogues.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "dralip/quantity/slab_quantity_tables.h"
#include "engineering/quantity/slab_group_neighbours.h"
#include "model/libraries/load_use.h"
#include "model/project/project_model.h"

namespace dralip::test {
namespace {

using quantity::SlabRowInput;
using quantity::SlabRowQuantitiesOf;

// A slab between axes w × h m apart with every edge set back by a (m) and
// beams on all four edges.
SlabRowInput Rectangle(double w, double h, double a, double d) {
    SlabRowInput in;
    in.d = d;
    const double left = a, right = w - a, bottom = a, top = h - a;
    const double x[4] = {right, right, left, left}, y[4] = {bottom, top, top, bottom};
    for (int k = 0; k < 4; ++k) {
        in.X[k] = x[k];
        in.Y[k] = y[k];
        in.Support[k] = 10 + k;
        in.Allowance[k] = a;
    }
    in.GrossArea = in.NetArea = (right - left) * (top - bottom);
    return in;
}

TEST(SlabRowQuantities, PlainSlabAndItsFreeEdges) {
    struct Case {
        int freeEdge;       // 0 none, else the edge (1..4) with no support and no neighbour
        int neighbourOnly;  // an edge with a neighbour slab and no support
        double formwork;
    };
    const Case cases[] = {
        {0, 0, 17.8125},
        {1, 0, 17.8125 + 3.75 * 0.15},  // edge 1: Ly1
        {3, 0, 17.8125 + 4.75 * 0.15},  // edge 3: Lx1
        {0, 2, 17.8125},                // a neighbour slab forms the edge
    };
    for (const Case& c : cases) {
        SlabRowInput in = Rectangle(5, 4, 0.125, 15);
        if (c.freeEdge) in.Support[c.freeEdge - 1] = 0;
        if (c.neighbourOnly) in.Support[c.neighbourOnly - 1] = 0, in.Neighbour[c.neighbourOnly - 1] = 7;
        const quantity::SlabRowQuantities q = SlabRowQuantitiesOf(in);
        EXPECT_NEAR(q.Lx1, 4.75, 1e-6);
        EXPECT_NEAR(q.Lx2, 4.75, 1e-6);
        EXPECT_NEAR(q.Ly1, 3.75, 1e-6);
        EXPECT_NEAR(q.Ly2, 3.75, 1e-6);
        EXPECT_NEAR(q.Concrete, 2.671875, 1e-6);
        EXPECT_NEAR(q.Formwork, c.formwork, 1e-6) << c.freeEdge << " " << c.neighbourOnly;
        EXPECT_EQ(q.Filler, 0);
        EXPECT_FALSE(q.Ribbed);
    }
}

TEST(SlabRowQuantities, ShellSurfaces) {
    const double r = std::sqrt(4.75 * 4.75 + 3.75 * 3.75) / 2;  // centre to the corners
    struct Case {
        int kind, rise;
        double area;
    };
    const double a60 = r / std::sqrt(0.84);
    const Case cases[] = {
        {3, 100, 2 * std::numbers::pi * r * r},             // hemisphere
        {3, 0, 2 * std::numbers::pi * a60 * 0.6 * a60},     // rise not given: 60 %
        {3, 150, 2 * std::numbers::pi * r * r},             // a dome is at most a hemisphere
        {5, 100, std::numbers::pi * 2.375 * 3.75},          // half cylinder spanning X
        {6, 100, std::numbers::pi * 1.875 * 4.75},          // half cylinder spanning Y
        {4, 50, std::numbers::pi * r * std::sqrt(r * r + 0.25 * r * r)},  // cone of height r / 2
        {5, 250, 4.75 * 3.75},                              // no circle of that rise: the flat soffit
    };
    for (const Case& c : cases) {
        SlabRowInput in = Rectangle(5, 4, 0.125, 12);
        in.Kind = c.kind;
        in.RibSpacing = c.rise;
        const quantity::SlabRowQuantities q = SlabRowQuantitiesOf(in);
        EXPECT_NEAR(q.Area, c.area, 1e-4) << c.kind << " " << c.rise;
        EXPECT_NEAR(q.Formwork, c.area, 1e-4);
        EXPECT_NEAR(q.Concrete, c.area * 0.12, 1e-4);
        EXPECT_NEAR(q.Lx1, 4.75, 1e-6);
        EXPECT_NEAR(q.Ly1, 3.75, 1e-6);
    }
}

TEST(SlabRowQuantities, RibbedWaffleAndVoidSlabs) {
    struct Case {
        const char* what;
        double w, h, d;
        int kind, b, s, fill;
        double plate;
        bool removable;
        int freeEdge;
        double concrete, filler, edgeHeight, pans;
    };
    const double A = 5.75 * 4.75;
    const Case cases[] = {
        // One transverse rib 4.75 − 0.25 + 0.4 m long, 25 × 10 cm.
        {"one-way", 6, 5, 32, 1, 10, 50, 107, 0, false, 0, A * 0.32 + 0.1225 - A * 0.8 * 0.25, A * 0.8 * 0.25, 7, 0},
        {"mean span 4.0: no rib", 4.25, 5, 32, 1, 10, 50, 107, 0, false, 0, 4.0 * 4.75 * 0.32 * (1 - 0.8 * 0.25 / 0.32),
         4.0 * 4.75 * 0.2, 7, 0},
        // Spans 4.1 and 8.1 m: one and two ribs of 4.0 − 0.25 + 0.4 m.
        {"mean span 4.1", 4.35, 4.25, 32, 1, 10, 50, 107, 0, false, 0, 4.1 * 4.0 * 0.12 + 4.15 * 0.025, 4.1 * 4.0 * 0.2, 7, 0},
        {"mean span 8.1", 8.35, 4.25, 32, 1, 10, 50, 107, 0, false, 0, 8.1 * 4.0 * 0.12 + 2 * 4.15 * 0.025, 8.1 * 4.0 * 0.2, 7, 0},
        // Edge 1 free: one rib of Ly1 in place of the others.
        {"free edge 1", 6, 5, 32, 1, 10, 50, 107, 0, false, 1, A * 0.12 + 4.75 * 0.025, A * 0.2, 7, 0},
        {"fill code 0: 5 cm", 5, 4.25, 30, 2, 10, 50, 0, 0, false, 0, 4.0 * 4.75 * (0.30 - 0.8 * 0.25), 4.0 * 4.75 * 0.2, 5, 0},
        {"gas concrete 3 cm: 5 cm", 5, 4.25, 30, 2, 10, 50, 203, 0, false, 0, 4.0 * 4.75 * (0.30 - 0.8 * 0.25),
         4.0 * 4.75 * 0.2, 5, 0},
        {"waffle with fillers kept", 6, 5, 30, 0, 10, 50, 305, 0, false, 0, A * (0.30 - 0.64 * 0.25), A * 0.64 * 0.25, 5, 0},
        {"waffle pans", 6, 5, 30, 0, 10, 50, 305, 0, true, 0, A * (0.30 - 0.64 * 0.25), 0, 5, 4 * 0.4 * 0.25 * A / 0.25},
        {"one-way pans", 5, 4.25, 30, 2, 10, 50, 305, 0, true, 0, 4.0 * 4.75 * (0.30 - 0.8 * 0.25), 0, 5,
         2 * 0.25 * 4.0 * 4.75 / 0.5},
        {"void former plate 7 cm", 5, 4.25, 35, 2, 15, 60, 208, 7, false, 0, 4.0 * 4.75 * (0.35 - 0.75 * 0.20),
         4.0 * 4.75 * 0.75 * 0.20, 8, 0},
    };
    for (const Case& c : cases) {
        SlabRowInput in = Rectangle(c.w, c.h, 0.125, c.d);
        in.Kind = c.kind;
        in.RibWidth = c.b;
        in.RibSpacing = c.s;
        in.FillCode = c.fill;
        in.BottomPlate = c.plate;
        in.RemovablePans = c.removable;
        if (c.freeEdge) in.Support[c.freeEdge - 1] = 0;
        const quantity::SlabRowQuantities q = SlabRowQuantitiesOf(in);
        EXPECT_TRUE(q.Ribbed) << c.what;
        EXPECT_NEAR(q.Concrete, c.concrete, 1e-6) << c.what;
        EXPECT_NEAR(q.Filler, c.filler, 1e-6) << c.what;
        EXPECT_EQ(q.EdgeHeight, c.edgeHeight) << c.what;
        EXPECT_NEAR(q.PanFormwork, c.pans, 1e-6) << c.what;
    }
    // The worked one-way slab prints 3.40 m³ of concrete and 5.46 m³ of fill.
    SlabRowInput in = Rectangle(6, 5, 0.125, 32);
    in.Kind = 1, in.RibWidth = 10, in.RibSpacing = 50, in.FillCode = 107;
    EXPECT_NEAR(SlabRowQuantitiesOf(in).Concrete, 3.40, 0.005);
    EXPECT_NEAR(SlabRowQuantitiesOf(in).Filler, 5.4625, 1e-9);
    // A rib width with a spacing below 1 cm is a plain slab.
    in.RibSpacing = 0;
    EXPECT_FALSE(SlabRowQuantitiesOf(in).Ribbed);
    // A shell with ribs takes its rise (60 % when not given) as the spacing, without transverse ribs.
    in.Kind = 3;
    const quantity::SlabRowQuantities shell = SlabRowQuantitiesOf(in);
    EXPECT_TRUE(shell.Ribbed);
    EXPECT_NEAR(shell.Filler, 5.75 * 4.75 * (50.0 / 60) * 0.25, 1e-6);
}

TEST(SlabRebarLengths, SupportBarsAndMeshFactor) {
    struct Case {
        const char* what;
        bool supported;
        double e;
        bool symmetric;
        double endAllowance;
        double length;
    };
    // c 4.8 m, L 5 m, inner 0.1, outer 0.15, h 0.15 m.
    const Case cases[] = {
        {"outer beam", true, 0, false, 0, 1.2 + 0.1 + 0.15 + 0.15},
        {"between slabs", true, 0.9, false, 0, 1.3 + 0.9},
        {"between slabs, equal legs", true, 0.9, true, 0, 1.3 + 1.3},
        {"equal legs need a neighbour", true, 0, true, 0, 1.3 + 0.3},
        {"end allowance once", true, 0, false, 0.5, 1.3 + 0.3 + 0.35},
        {"end allowance twice", true, 0.9, false, 0.5, 2.2 + 0.7},
        {"free edge", false, 0, false, 0.5, 5 + 0.4 + 0.15},
        {"free edge into a neighbour", false, 0.9, false, 0.5, 5 + 0.9 + 0.4},
    };
    for (const Case& c : cases) {
        quantity::SlabSupportBar b;
        b.Supported = c.supported;
        b.c = 4.8, b.L = 5, b.Inner = 0.1, b.Outer = 0.15, b.h = 0.15, b.e = c.e;
        b.Symmetric = c.symmetric, b.EndAllowance = c.endAllowance;
        EXPECT_NEAR(quantity::SlabSupportBarLength(b), c.length, 1e-9) << c.what;
    }
    EXPECT_DOUBLE_EQ(quantity::WeldedMeshFactor(2.0), 1.25);
    EXPECT_DOUBLE_EQ(quantity::WeldedMeshFactor(5.0), 1.3);
    EXPECT_DOUBLE_EQ(quantity::WeldedMeshFactor(2.15), (2 * 0.5 + 2.15) / 2.15);
}

TEST(SlabDistributionWidths, CuttingTheCoveredStretches) {
    struct Case {
        const char* what;
        double p0, p1;
        std::vector<std::pair<double, double>> spans;
        double width;
    };
    const Case cases[] = {
        {"no neighbour", 0, 4, {}, 4},
        {"the same stretch beside it", 0, 4, {{0, 4}}, 0},            // the end is cut back to the start
        {"a longer slab beside a short one", 0, 5, {{0, 10}}, 0},
        {"a short slab beside a long one", 0, 10, {{0, 5}}, 5},       // the start moves to the span's end
        {"reaching beyond both ends", 2, 3, {{0, 5}}, 1},             // never removed while alone
        {"strictly inside: split", 0, 10, {{3, 5}}, 8},
        {"split, then one piece covered", 0, 10, {{3, 5}, {5, 10}}, 3},
        {"a span past the end", 0, 4, {{6, 8}}, 4},                   // not stretched to the span
        {"a span before the start", 5, 9, {{0, 2}}, 4},
        {"split, then both covered", 0, 10, {{3, 5}, {-1, 11}}, 0},
    };
    for (const Case& c : cases) EXPECT_NEAR(engineering::CutPieces(c.p0, c.p1, c.spans), c.width, 1e-6) << c.what;
}

TEST(SlabDistributionWidths, MidLineFamilies) {
    common::LineValue l{true, 9, 9};
    EXPECT_FALSE(quantity::LineThroughPointsOfFamily(l, false, 1, 1, 1, 1));
    EXPECT_EQ(l.Slope, 9);  // coinciding points leave the line as it was
    ASSERT_TRUE(quantity::LineThroughPointsOfFamily(l, false, 2, 0, 3, 4));
    EXPECT_FALSE(l.YFamily);
    EXPECT_FLOAT_EQ(l.Slope, 0.25f);
    EXPECT_FLOAT_EQ(l.Offset, 2);
    ASSERT_TRUE(quantity::LineThroughPointsOfFamily(l, false, 0, 2, 5, 2));  // square to the family: the other
    EXPECT_TRUE(l.YFamily);
    EXPECT_FLOAT_EQ(l.Offset, 2);
    ASSERT_TRUE(quantity::LineThroughPointsOfFamily(l, true, 3, 0, 3, 5));
    EXPECT_FALSE(l.YFamily);
    EXPECT_FLOAT_EQ(l.Offset, 3);
}

TEST(SlabRowQuantities, VoidFormerBottomPlate) {
    const model::LoadUseState saved = model::LoadUse;
    model::LoadUse.SlabSystemLibraries[4].Kind = 2;
    model::LoadUse.SlabSystemLibraries[4].Items[12].Int40 = 7;
    model::LoadUse.SlabSystemLibraries[5].Kind = 0;
    model::LoadUse.SlabSystemLibraries[5].Items[12].Int40 = 7;
    model::LoadUse.SlabSystemLibraries[3].Kind = 2;
    model::LoadUse.SlabSystemLibraries[3].Items[12].Int40 = 7;
    struct Case {
        std::uint8_t system;
        std::int32_t code;
        double plate;
    };
    const Case cases[] = {{2, 412, 7}, {2, 312, 0}, {2, 512, 0}, {0, 412, 0}, {2, 400, 0}, {2, 2112, 0}};
    for (const Case& c : cases) {
        model::FloorEntry f;
        f.V25 = c.system;
        f.V30 = c.code;
        EXPECT_EQ(quantity::VoidFormerBottomPlate(f), c.plate) << int(c.system) << " " << c.code;
    }
    model::LoadUse = saved;
}

}  // namespace
}  // namespace dralip::test
