// A slab's bar spans, extensions and support and montage bars under both
// take-offs' rules, worked by hand.

#include "engineering/quantity/slab_bar_lengths.h"

#include <gtest/gtest.h>

#include "model/project/project_model.h"
#include "model/results/records.h"

namespace {

using engineering::PrintedSlabQuantityRules;
using engineering::ScreenSlabQuantityRules;
using R = model::SlabResultRecord;

// A 5 x 4 m slab whose supports' half-widths lie inside it: each edge's
// outer value 0, its inner value (the edge value) 0.125 m.
R PlainSlab() {
    R r;
    r.Set(R::SpanX, 5.0f);
    r.Set(R::SpanY, 4.0f);
    for (int k = 1; k <= 4; ++k) r.Set(R::EdgeValue(k), 0.125f);
    return r;
}

TEST(SlabBarLengths, SpansAndAllowancesUnderBothRules) {
    const R r = PlainSlab();
    // The viewer: the record's spans; the runs lose the edge values (5 -
    // 2 x 0.125 = 4.75 m), the bars run onto the means (0 + 0.125) / 2.
    const engineering::SlabBarSpans screen = engineering::SlabBarSpansOf(r, 12, 5.1, 4.1, ScreenSlabQuantityRules());
    EXPECT_DOUBLE_EQ(screen.Lx, 5.0);
    EXPECT_DOUBLE_EQ(screen.Ly, 4.0);
    for (int k = 0; k < 4; ++k) {
        EXPECT_DOUBLE_EQ(screen.Inner[k], 0.125);
        EXPECT_DOUBLE_EQ(screen.Outer[k], 0.0625);
    }
    // In print, 12 cm thick: 0.4 x 12 = 4.8 is below the 5 m span X, which
    // takes the axis width 5.1 m and its edges' two values apart (inner
    // 0.125, outer 0); not below the 4 m span Y, whose edges take the means
    // both ways.
    const engineering::SlabBarSpans print = engineering::SlabBarSpansOf(r, 12, 5.1, 4.1, PrintedSlabQuantityRules());
    EXPECT_DOUBLE_EQ(print.Lx, 5.1);
    EXPECT_DOUBLE_EQ(print.Ly, 4.0);
    EXPECT_DOUBLE_EQ(print.Inner[0], 0.125);
    EXPECT_DOUBLE_EQ(print.Outer[1], 0.0);
    EXPECT_DOUBLE_EQ(print.Inner[2], 0.0625);
    EXPECT_DOUBLE_EQ(print.Outer[3], 0.0625);
    // 32 cm thick (a joist slab): 12.8 below neither span.
    const engineering::SlabBarSpans thick = engineering::SlabBarSpansOf(r, 32, 5.1, 4.1, PrintedSlabQuantityRules());
    EXPECT_DOUBLE_EQ(thick.Lx, 5.0);
    EXPECT_DOUBLE_EQ(thick.Inner[0], 0.0625);
    EXPECT_DOUBLE_EQ(thick.Outer[0], 0.0625);
}

TEST(SlabBarLengths, ExtensionIntoTheNeighbour) {
    R n = PlainSlab();
    // Its clear span X: 5 less half its four values of edges 1 and 2 (0,
    // 0.125, 0.125, 0), 4.875 m. Its far edge across edge 2 (its own edge
    // 2) free: 4.875 + 0.40 = 5.275 m.
    EXPECT_NEAR(engineering::SlabClearSpan(n, true), 4.875, 1e-6);
    EXPECT_NEAR(engineering::SlabNeighbourExtension(2, n, true, false), 5.275, 1e-6);
    // Supported there: a quarter of it plus half the shared edge's (its
    // edge 1) two values, 1.21875 + 0.0625 = 1.28125 m.
    n.Set(R::EdgeSupportMember(2), 7);
    EXPECT_NEAR(engineering::SlabNeighbourExtension(2, n, true, false), 1.28125, 1e-6);
    // In Y across edge 3: clear 4 - 0.125 = 3.875, far edge 3 free: 4.275.
    EXPECT_NEAR(engineering::SlabNeighbourExtension(3, n, true, false), 4.275, 1e-6);
    // No steel needed over the support, or a joist slab into a solid one.
    EXPECT_EQ(engineering::SlabNeighbourExtension(2, n, false, false), 0);
    EXPECT_EQ(engineering::SlabNeighbourExtension(2, n, true, true), 0);
}

// Bars stop where they would run from ribs into a slab without: on screen
// ribs are a rib width and spacing, so a vault (rise 100 % in the spacing,
// no width) has none; in print the spacing alone, so the vault has ribs, its
// bars stop at a solid slab and a joist slab's run on into it; a dome whose
// rise is not given counts by its measured 60 %.
TEST(SlabBarLengths, BarsStopWhereRibsMeetASolidSlab) {
    model::FloorEntry joist, solid, vault, dome;
    joist.V7 = 10, joist.V8 = 50;
    vault.V5 = 5, vault.V8 = 100;  // its rise, %
    dome.V5 = 3;                   // its rise not given: measured as 60 %
    struct Case {
        const char* what;
        const model::FloorEntry &slab, &neighbour;
        bool screen, print;
    };
    const Case cases[] = {
        {"joist into solid", joist, solid, true, true},   {"joist into vault", joist, vault, true, false},
        {"joist into joist", joist, joist, false, false}, {"vault into solid", vault, solid, false, true},
        {"solid into joist", solid, joist, false, false}, {"solid into vault", solid, vault, false, false},
        {"joist into dome", joist, dome, true, false},    {"dome into solid", dome, solid, false, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engineering::SlabRunsFromRibsIntoSolid(c.slab, c.neighbour, ScreenSlabQuantityRules()), c.screen)
            << c.what;
        EXPECT_EQ(engineering::SlabRunsFromRibsIntoSolid(c.slab, c.neighbour, PrintedSlabQuantityRules()), c.print)
            << c.what;
    }
}

TEST(SlabBarLengths, MontageBarsUnderBothRules) {
    // 4 m span, running on 1.25 m past edge 1 only, 30 cm thick, outer
    // allowances 0.0625: the viewer 4 + 2 x 0.0625 = 4.125 m; in print bent
    // down into the support past edge 2, 4.125 + 0.30 = 4.425 m.
    EXPECT_NEAR(engineering::SlabMontageBarLength(4, 1.25, 0, 0.30, 0.0625, 0.0625, ScreenSlabQuantityRules()), 4.125,
                1e-9);
    EXPECT_NEAR(engineering::SlabMontageBarLength(4, 1.25, 0, 0.30, 0.0625, 0.0625, PrintedSlabQuantityRules()), 4.425,
                1e-9);
}

TEST(SlabBarLengths, SupportBarsUnderBothRules) {
    struct Case {
        const char* what;
        bool supported, neighbour;
        double e;
        bool symmetric;
        double endAllowance;
        double onScreen, inPrint;
    };
    // c 4.8 m, L 5 m, inner 0.1, outer 0.15, h 0.15 m. On screen a bar past
    // a neighbour is a quarter of the span beside the extension, 1.25 + e,
    // without one the span and 0.40 m beside it; in print over a supported
    // edge c / 4 + inner = 1.3 beside the extension (or the outer allowance
    // and the thickness), over a free edge L + e + 0.4 (+ h without e).
    const Case cases[] = {
        {"outer beam", true, false, 0, false, 0, 5.4, 1.2 + 0.1 + 0.15 + 0.15},
        {"between slabs", true, true, 0.9, false, 0, 2.15, 1.3 + 0.9},
        {"between slabs, equal legs", true, true, 0.9, true, 0, 2.15, 1.3 + 1.3},
        {"equal legs need an extension", true, true, 0, true, 0, 1.25, 1.3 + 0.3},
        {"end allowance once", true, true, 0, false, 0.5, 1.25, 1.3 + 0.3 + 0.35},
        {"end allowance twice", true, true, 0.9, false, 0.5, 2.15, 2.2 + 0.7},
        {"free edge", false, false, 0, false, 0.5, 5.4, 5 + 0.4 + 0.15},
        {"free edge into a neighbour", false, true, 0.9, false, 0.5, 2.15, 5 + 0.9 + 0.4},
    };
    for (const Case& c : cases) {
        engineering::SlabSupportBar b;
        b.Supported = c.supported, b.Neighbour = c.neighbour;
        b.c = 4.8, b.L = 5, b.Inner = 0.1, b.Outer = 0.15, b.h = 0.15, b.e = c.e;
        b.Symmetric = c.symmetric, b.EndAllowance = c.endAllowance;
        EXPECT_NEAR(engineering::SlabSupportBarLength(b, ScreenSlabQuantityRules()), c.onScreen, 1e-9) << c.what;
        EXPECT_NEAR(engineering::SlabSupportBarLength(b, PrintedSlabQuantityRules()), c.inPrint, 1e-9) << c.what;
    }
}

TEST(SlabBarLengths, WeldedMeshLaps) {
    // 2.0 m: one lap of 0.5 m, (0.5 + 2) / 2 = 1.25; 5.0 m: (1.5 + 5) / 5.
    EXPECT_DOUBLE_EQ(engineering::WeldedMeshFactor(2.0), 1.25);
    EXPECT_DOUBLE_EQ(engineering::WeldedMeshFactor(5.0), 1.3);
    EXPECT_DOUBLE_EQ(engineering::WeldedMeshFactor(2.15), (2 * 0.5 + 2.15) / 2.15);
}

}  // namespace
