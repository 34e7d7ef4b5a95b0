// The rules by which the viewer's and the printed plans' stair step lines
// differ: the shortest tread sum (0.27 m against 0.34 m) and stairs of more
// than 150 risers.

#include <gtest/gtest.h>

#include "engineering/geometry/stair_nosings.h"

namespace {

using namespace engineering;

// A slab `w` wide and `l` long, corners P1 (0, 0), P2 (w, 0), P3 (w, l), P4 (0, l).
StairNosingSlab Slab(std::int32_t slope, double w, double l, std::int32_t first, std::int32_t second) {
    StairNosingSlab s;
    s.Slope = slope;
    s.X[2] = s.X[3] = w;
    s.Y[3] = s.Y[4] = l;
    s.FirstLevel = first;
    s.SecondLevel = second;
    return s;
}

// 300 cm: 18 risers. Slope 1 runs along P1-P4 and P2-P3: sides of 2.5 m
// give 5.0 / 18 = 0.278 (the viewer's 0.27 passes, the printer's 0.34 does
// not); 3.1 m give 6.2 / 18 = 0.344, both pass.
TEST(StairNosings, TheShortestTreadSumIsEachProgramsOwn) {
    const struct {
        double length;
        int viewer, printer;
    } cases[] = {{2.5, 18, 0}, {3.1, 18, 18}, {2.0, 0, 0}};
    for (const auto& c : cases) {
        const StairNosingSlab s = Slab(1, 4, c.length, 300, 0);
        EXPECT_EQ(StairNosings(ViewerStairNosingRules, s).Count, c.viewer) << c.length;
        EXPECT_EQ(StairNosings(PrinterStairNosingRules, s).Count, c.printer) << c.length;
    }
    const StairNosingResult r = StairNosings(PrinterStairNosingRules, Slab(1, 4, 3.1, 300, 0));
    ASSERT_EQ(r.Lines.size(), 19u);
    EXPECT_FLOAT_EQ(r.Lines[18].Y1[0], 3.1f);
}

// Corner stair of 2600 cm: int(26 / 0.17) = 152 risers; the viewer clips it
// to 150 lines (0..150), the printer makes none. A straight flight of 3000
// cm (176 risers) gets no lines in either.
TEST(StairNosings, MoreThan150Risers) {
    StairNosingSlab corner = Slab(5, 40, 40, 0, 2600);
    EXPECT_EQ(StairNosings(ViewerStairNosingRules, corner).Count, 150);
    EXPECT_EQ(StairNosings(ViewerStairNosingRules, corner).Lines.size(), 151u);
    EXPECT_EQ(StairNosings(PrinterStairNosingRules, corner).Count, 0);
    const StairNosingSlab straight = Slab(1, 40, 400, 3000, 0);
    EXPECT_EQ(StairNosings(ViewerStairNosingRules, straight).Count, 0);
    EXPECT_EQ(StairNosings(PrinterStairNosingRules, straight).Count, 0);
}

}  // namespace
