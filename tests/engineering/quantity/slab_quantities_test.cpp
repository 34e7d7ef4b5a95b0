// One slab's formwork, concrete and fill in the quantity take-off under the
// viewer's and the printed take-off's rules: the formed outline, plain slabs
// with free edges, the shell surfaces, ribbed, waffle and void slabs, and
// the void former's bottom plate from the slab-system catalogues.

#include "engineering/quantity/slab_quantities.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "model/libraries/load_use.h"
#include "model/project/project_model.h"

namespace {

using engineering::SlabQuantityInput;
using SlabRowQuantities = engineering::SlabQuantities;

// The printed take-off's rules, under which the rows below are worked.
SlabRowQuantities SlabRowQuantitiesOf(const SlabQuantityInput& in) {
    return engineering::SlabQuantitiesOf(in, engineering::PrintedSlabQuantityRules());
}

// A slab between axes w × h m apart with every edge set back by a (m) and
// beams on all four edges.
SlabQuantityInput Rectangle(double w, double h, double a, double d) {
    SlabQuantityInput in;
    in.d = d;
    const double left = a, right = w - a, bottom = a, top = h - a;
    const double x[4] = {right, right, left, left}, y[4] = {bottom, top, top, bottom};
    for (int k = 0; k < 4; ++k) {
        in.X[k] = x[k];
        in.Y[k] = y[k];
        in.Support[k] = 10 + k;
        in.Allowance[k] = a;
    }
    const double ax[4] = {w, w, 0, 0}, ay[4] = {0, h, h, 0};
    for (int k = 0; k < 4; ++k) in.AxisX[k] = ax[k], in.AxisY[k] = ay[k];
    in.GrossArea = in.NetArea = (right - left) * (top - bottom);
    return in;
}

TEST(SlabRowQuantities, PlainSlabAndItsFreeEdges) {
    struct Case {
        int freeEdge;       // 0 none, else the edge (1..4) with no support and no
                            // neighbour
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
        SlabQuantityInput in = Rectangle(5, 4, 0.125, 15);
        if (c.freeEdge) in.Support[c.freeEdge - 1] = 0;
        if (c.neighbourOnly) in.Support[c.neighbourOnly - 1] = 0, in.Neighbour[c.neighbourOnly - 1] = 7;
        const SlabRowQuantities q = SlabRowQuantitiesOf(in);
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
        SlabQuantityInput in = Rectangle(5, 4, 0.125, 12);
        in.Kind = c.kind;
        in.RibSpacing = c.rise;
        const SlabRowQuantities q = SlabRowQuantitiesOf(in);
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
        SlabQuantityInput in = Rectangle(c.w, c.h, 0.125, c.d);
        in.Kind = c.kind;
        in.RibWidth = c.b;
        in.RibSpacing = c.s;
        in.FillCode = c.fill;
        in.BottomPlate = c.plate;
        in.RemovablePans = c.removable;
        if (c.freeEdge) in.Support[c.freeEdge - 1] = 0;
        const SlabRowQuantities q = SlabRowQuantitiesOf(in);
        EXPECT_TRUE(q.Ribbed) << c.what;
        EXPECT_NEAR(q.Concrete, c.concrete, 1e-6) << c.what;
        EXPECT_NEAR(q.Filler, c.filler, 1e-6) << c.what;
        EXPECT_EQ(q.EdgeHeight, c.edgeHeight) << c.what;
        EXPECT_NEAR(q.PanFormwork, c.pans, 1e-6) << c.what;
    }
    // The worked one-way slab prints 3.40 m³ of concrete and 5.46 m³ of fill.
    SlabQuantityInput in = Rectangle(6, 5, 0.125, 32);
    in.Kind = 1, in.RibWidth = 10, in.RibSpacing = 50, in.FillCode = 107;
    EXPECT_NEAR(SlabRowQuantitiesOf(in).Concrete, 3.40, 0.005);
    EXPECT_NEAR(SlabRowQuantitiesOf(in).Filler, 5.4625, 1e-9);
    // A rib width with a spacing below 1 cm is a plain slab.
    in.RibSpacing = 0;
    EXPECT_FALSE(SlabRowQuantitiesOf(in).Ribbed);
    // A shell with ribs takes its rise (60 % when not given) as the spacing,
    // without transverse ribs.
    in.Kind = 3;
    const SlabRowQuantities shell = SlabRowQuantitiesOf(in);
    EXPECT_TRUE(shell.Ribbed);
    EXPECT_NEAR(shell.Filler, 5.75 * 4.75 * (50.0 / 60) * 0.25, 1e-6);
}


TEST(SlabRowQuantities, VoidFormerBottomPlate) {
    decltype(model::LoadUseState::SlabSystemLibraries) catalogues;
    catalogues[4].Kind = 2;
    catalogues[4].Items[12].Int40 = 7;
    catalogues[5].Kind = 0;
    catalogues[5].Items[12].Int40 = 7;
    catalogues[3].Kind = 2;
    catalogues[3].Items[12].Int40 = 7;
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
        EXPECT_EQ(engineering::VoidFormerBottomPlate(f, catalogues), c.plate) << int(c.system) << " " << c.code;
    }
}

// A slab between the X axes x = 0 and 5 m and the Y axes y = 0 and 4 m, 15
// cm thick, every edge allowing 0.125 m: edge 1 on beam 3 of the beam list
// (10 beams), edge 2 on slab beam 12, edge 3 on no support with a neighbour
// slab, edge 4 on a support numbered 100005. The viewer sets in edge 1
// alone: 4.875 x 4 = 19.5 m², 2.925 m³; the printed take-off every edge but
// the slab beam's: 4.875 x 3.75 = 18.28125 m², 2.7421875 m³. Both fill
// under the outline with every edge set in, 4.75 x 3.75 = 17.8125 m². A
// dome of rise 100 over the axis corners is 2π (2.5² + 2²) = 64.4026 m², over
// the formed corners 2π (2.4375² + 1.875²) = 59.4204 m².
TEST(SlabQuantities, TheFormedOutlineUnderBothRules) {
    const common::LineValue edges[4] = {{false, 0, 0}, {false, 0, 5}, {true, 0, 0}, {true, 0, 4}};
    struct Case {
        const char* what;
        const engineering::SlabQuantityRules& rules;
        double net, concrete, dome;
    };
    const double pi = std::numbers::pi;
    const Case cases[] = {
        {"screen", engineering::ScreenSlabQuantityRules(), 19.5, 2.925, 2 * pi * (2.5 * 2.5 + 2 * 2)},
        {"printed", engineering::PrintedSlabQuantityRules(), 18.28125, 2.7421875, 2 * pi * (2.4375 * 2.4375 + 1.875 * 1.875)},
    };
    for (const Case& c : cases) {
        SlabQuantityInput in;
        in.d = 15;
        const std::int32_t support[4] = {3, 12, 0, 100005};
        for (int k = 0; k < 4; ++k) in.Support[k] = support[k], in.Allowance[k] = 0.125;
        in.Neighbour[2] = 7;
        engineering::SetSlabOutlines(in, edges, 10, c.rules);
        EXPECT_NEAR(in.GrossArea, 17.8125, 1e-5) << c.what;
        EXPECT_NEAR(in.NetArea, c.net, 1e-5) << c.what;
        const SlabRowQuantities q = engineering::SlabQuantitiesOf(in, c.rules);
        EXPECT_NEAR(q.Concrete, c.concrete, 1e-5) << c.what;
        EXPECT_NEAR(q.Formwork, c.net, 1e-5) << c.what;  // no free edge
        in.Kind = 3, in.RibSpacing = 100;
        EXPECT_NEAR(engineering::SlabQuantitiesOf(in, c.rules).Area, c.dome, 1e-3) << c.what;
    }
}

}  // namespace

namespace {

// On screen a slab forms its soffit only and its concrete has no transverse
// ribs: the 5 x 4 m bay of 15 cm set in by 0.125 m, edge 1 free, forms
// A = 4.75 x 3.75 = 17.8125 m² (the printed take-off adds 3.75 x 0.15); the
// one-way joist slab of 32 cm (ribs 10 at 50, topping 7) over 6 x 5 m,
// A = 5.75 x 4.75 = 27.3125 m², fill 0.25 x 0.8 x A = 5.4625 m³, takes
// A x 0.32 - 5.4625 = 3.2775 m³ (the printed take-off adds its rib of
// 0.25 x (4.75 - 0.25 + 0.4) x 0.10 = 0.1225 m³).
TEST(SlabRowQuantities, OnScreenTheSoffitOnlyAndNoTransverseRibConcrete) {
    const auto& screen = engineering::ScreenSlabQuantityRules();
    SlabQuantityInput plain = Rectangle(5, 4, 0.125, 15);
    plain.Support[0] = 0;
    EXPECT_NEAR(engineering::SlabQuantitiesOf(plain, screen).Formwork, 17.8125, 1e-6);
    EXPECT_NEAR(SlabRowQuantitiesOf(plain).Formwork, 17.8125 + 3.75 * 0.15, 1e-6);
    SlabQuantityInput joist = Rectangle(6, 5, 0.125, 32);
    joist.Kind = 1, joist.RibWidth = 10, joist.RibSpacing = 50, joist.FillCode = 107;
    const engineering::SlabQuantities q = engineering::SlabQuantitiesOf(joist, screen);
    EXPECT_NEAR(q.Filler, 5.4625, 1e-9);
    EXPECT_NEAR(q.Concrete, 3.2775, 1e-6);
    EXPECT_NEAR(SlabRowQuantitiesOf(joist).Concrete, 3.2775 + 0.1225, 1e-6);
}

// Counted under the screen's rules, the transverse ribs are those of its
// rib bars, one every 3.5 m of the run less 0.10 m: a one-way joist slab of
// mean span 7.5 m (7.75 x 4.25 m between axes, set in by 0.125 m, 32 cm,
// ribs 10 at 50, topping 7) has whole(7.4 / 3.5) = 2 ribs of 4.0 - 0.25 +
// 0.4 = 4.15 m, 0.25 x 8.30 x 0.10 = 0.2075 m³, where the print counts
// whole(7.4 / 4) = 1, 0.10375 m³; the rest A x 0.32 - A x 0.8 x 0.25 = 30 x
// 0.12 = 3.6 m³.
TEST(SlabRowQuantities, TransverseRibConcreteCountsTheRibsOfItsOwnBars) {
    engineering::SlabQuantityRules screen = engineering::ScreenSlabQuantityRules();
    screen.TransverseRibConcrete = true;
    SlabQuantityInput in = Rectangle(7.75, 4.25, 0.125, 32);
    in.Kind = 1, in.RibWidth = 10, in.RibSpacing = 50, in.FillCode = 107;
    EXPECT_NEAR(engineering::SlabQuantitiesOf(in, screen).Concrete, 3.6 + 0.2075, 1e-6);
    EXPECT_NEAR(SlabRowQuantitiesOf(in).Concrete, 3.6 + 0.10375, 1e-6);
}

// Removable pans on screen: only in a slab of fill kind 3, a void slab
// counting as kind 4, over the rib depth below the topping; in print in any
// slab of fill code 3xx over the pan height less the former's bottom plate.
// 5 x 4.25 m between axes set in by 0.125 m, A = 4.0 x 4.75 = 19 m², 35 cm,
// ribs 15 at 60 cm (φ = 45 / 60 = 0.75) running in Y, code 308 (topping 8),
// plate 7 cm.
TEST(SlabRowQuantities, RemovablePansByTheSlabsFillKind) {
    const auto& screen = engineering::ScreenSlabQuantityRules();
    SlabQuantityInput in = Rectangle(5, 4.25, 0.125, 35);
    in.Kind = 2, in.RibWidth = 15, in.RibSpacing = 60, in.FillCode = 308, in.BottomPlate = 7;
    in.RemovablePans = true;
    // A void slab: no pans on screen, the fill kept, 19 x 0.75 x (35 - 8 -
    // 7) / 100 = 2.85 m³; in print 2 x 0.20 x 19 / 0.6 = 12.6667 m² of rib
    // sides and no fill.
    in.VoidSlab = true;
    engineering::SlabQuantities q = engineering::SlabQuantitiesOf(in, screen);
    EXPECT_EQ(q.PanFormwork, 0.0);
    EXPECT_NEAR(q.Filler, 2.85, 1e-9);
    q = SlabRowQuantitiesOf(in);
    EXPECT_NEAR(q.PanFormwork, 2 * 0.20 * 19 / 0.6, 1e-6);
    EXPECT_EQ(q.Filler, 0.0);
    // Not a void slab: on screen the rib sides over 35 - 8 = 27 cm,
    // 2 x 0.27 x 19 / 0.6 = 17.1 m²; in print still over 20 cm.
    in.VoidSlab = false;
    EXPECT_NEAR(engineering::SlabQuantitiesOf(in, screen).PanFormwork, 17.1, 1e-6);
    EXPECT_NEAR(SlabRowQuantitiesOf(in).PanFormwork, 2 * 0.20 * 19 / 0.6, 1e-6);
    // The fill of a slab with no void former (no bottom plate): kept on
    // screen beside the pans, 19 x 0.75 x (35 - 8) / 100 = 3.8475 m³, and
    // the concrete net of it, 19 x 0.35 - 3.8475 = 2.8025 m³; none in print.
    in.BottomPlate = 0;
    q = engineering::SlabQuantitiesOf(in, screen);
    EXPECT_NEAR(q.Filler, 3.8475, 1e-9);
    EXPECT_NEAR(q.Concrete, 2.8025, 1e-9);
    EXPECT_NEAR(q.PanFormwork, 17.1, 1e-6);
    q = SlabRowQuantitiesOf(in);
    EXPECT_EQ(q.Filler, 0.0);
    EXPECT_NEAR(q.Concrete, 2.8025, 1e-9);
}

// A shell over a trapezoid, corners A×C (0, 0), B×C (6, 0), B×D (4, 4),
// A×D (0, 4): V1 = B×C, V2 = B×D, V3 = A×D, V4 = A×C. The printed take-off
// centres it between V1 and V3, at (3, 2): distances √13 to V1, V3 and V4
// and √5 to V2, r = (3√13 + √5) / 4, r² = (122 + 6√65) / 16 = 10.648347;
// the viewer between A×C and B×D, at (2, 2): √8 to three corners and √20
// to B×C, r² = (92 + 24√10) / 16 = 10.493416. A hemisphere 2πr² is
// 66.9055 and 65.9321 m², a cone of rise 100 % πr²√2 is 47.3094 m² in print.
TEST(SlabQuantities, ASkewShellIsCentredUnderEachRule) {
    struct Case {
        const char* what;
        const engineering::SlabQuantityRules& rules;
        int kind;
        double area;
    };
    const Case cases[] = {
        {"printed dome", engineering::PrintedSlabQuantityRules(), 3, 66.9055},
        {"printed cone", engineering::PrintedSlabQuantityRules(), 4, 47.3094},
        {"screen dome", engineering::ScreenSlabQuantityRules(), 3, 65.9321},
    };
    const double x[4] = {6, 4, 0, 0}, y[4] = {0, 4, 4, 0};
    for (const Case& c : cases) {
        SlabQuantityInput in;
        in.d = 12, in.Kind = c.kind, in.RibSpacing = 100;
        for (int j = 0; j < 4; ++j) in.X[j] = in.AxisX[j] = x[j], in.Y[j] = in.AxisY[j] = y[j];
        EXPECT_NEAR(engineering::SlabQuantitiesOf(in, c.rules).Area, c.area, 1e-3) << c.what;
    }
}

// A shell keeps the rise it is measured with in its table entry: 0 becomes
// 60, a dome's 150 becomes 100, a vault's 150 stays; a plain slab's rib
// spacing is left alone.
TEST(SlabQuantities, AShellKeepsItsMeasuredRise) {
    struct Case {
        std::int16_t kind, rise, kept;
    };
    const Case cases[] = {{3, 0, 60}, {3, 150, 100}, {5, 150, 150}, {4, 0, 60}, {0, 0, 0}, {1, 50, 50}};
    for (const Case& c : cases) {
        model::FloorEntry f;
        f.V5 = c.kind, f.V8 = c.rise;
        engineering::KeepShellRisePercent(f);
        EXPECT_EQ(f.V8, c.kept) << c.kind << " " << c.rise;
    }
}

}  // namespace
