// The deflection of a beam line from the finite-element node displacements
// of its elements, walked by the viewer's and by the printer's rules on one
// element table, worked by hand.

#include <gtest/gtest.h>

#include <vector>

#include "engineering/design/fea_line_deflection.h"

namespace engineering {
namespace {

// Entries 1 and 2 of the beam table are spans of member 7 (1 the line's
// first), entry 3 is member 8; entry 9 lies outside the table.
std::int32_t NumberOf(std::int32_t beam) { return beam == 1 || beam == 2 ? 7 : beam == 3 ? 8 : -1; }

struct Table {
    std::vector<FeaLineElement> elements;
    std::vector<double> u;  // node n at [n]
    FeaLineWalk Walk(std::int16_t kind, std::int32_t number) const {
        FeaLineWalk w;
        w.Kind = kind;
        w.BeamNumber = number;
        w.FirstBeam = 1;
        w.Count = elements.size();
        w.Element = [this](std::size_t j) { return elements[j]; };
        w.NodeDeflection = [this](std::int32_t n) { return u[static_cast<std::size_t>(n)]; };
        return w;
    }
};

FeaLineElement E(std::int16_t kind, std::int32_t beam, std::int32_t n1, std::int32_t n2, std::int32_t flags) {
    return {kind, beam, NumberOf(beam), n1, n2, flags};
}

// Node deflections (m): n1 0.001, n2 0.004, n3 0.006, n4 0.002, n5 0.009 (a
// node off the line's run); the other beam's and the slab strip's 0.5.
//   0: member 7, first span, starts the line, n1 → n2; followed by member 8
//   2: member 7, first span, n2 → n5; followed by a slab-strip element
//   4: member 7, second span, n3 → n4; followed by member 8
// Printer, each element against the next alone: Start = u1 = 0.001; element
// 0 ends, End = u2; element 2 does not: Max = max(u2, u5) = 0.009; element 4
// ends: Max = max(0.009, u3) = 0.009, End = u4 = 0.002.
// Viewer, the end mark set at element 0 holds: element 2 gives End = u5
// and Max = u2 = 0.004; element 4 Max = u3 = 0.006, End = u4 = 0.002.
// Both ends free or held: Max − |Start + End| / 2 = Max − 0.0015; a free end:
// |0.001 − 0.002| = 0.001.
TEST(FeaLineDeflection, TheViewersEndMarkHoldsThePrintersIsPerElement) {
    Table t;
    t.elements = {E(1, 1, 1, 2, 1), E(1, 3, 6, 7, 0), E(1, 1, 2, 5, 0), E(7, 1, 6, 7, 0),
                  E(1, 2, 3, 4, 0), E(1, 3, 6, 7, 0)};
    t.u = {0, 0.001, 0.004, 0.006, 0.002, 0.009, 0.5, 0.5};
    const struct {
        const char* name;
        FeaLineWalkRules rules;
        double start, end, max;
    } cases[] = {{"viewer", ViewerFeaLineWalkRules, 0.001, 0.002, 0.006},
                 {"printer", PrintedFeaLineWalkRules, 0.001, 0.002, 0.009}};
    const std::vector<std::uint32_t> positions = {0, 2, 3, 4};  // the slab strip's is passed over
    for (const auto& c : cases) {
        for (const bool indexed : {false, true}) {
            FeaLineWalk w = t.Walk(1, 7);
            if (indexed) w.Positions = &positions;
            const FeaLineEnds e = FeaLineEndDeflections(w, c.rules);
            ASSERT_TRUE(e.Found) << c.name;
            EXPECT_DOUBLE_EQ(e.Start, c.start) << c.name << indexed;
            EXPECT_DOUBLE_EQ(e.End, c.end) << c.name << indexed;
            EXPECT_DOUBLE_EQ(e.Max, c.max) << c.name << indexed;
            EXPECT_NEAR(FeaLineDeflectionOf(e, 0), c.max - 0.0015, 1e-15) << c.name;
            EXPECT_NEAR(FeaLineDeflectionOf(e, 5), c.max - 0.0015, 1e-15) << c.name;
            EXPECT_NEAR(FeaLineDeflectionOf(e, 3), 0.001, 1e-15) << c.name;
            EXPECT_NEAR(FeaLineDeflectionOf(e, 4), 0.001, 1e-15) << c.name;
        }
        // A member without elements of the kind: nothing found.
        EXPECT_FALSE(FeaLineEndDeflections(t.Walk(1, 9), c.rules).Found) << c.name;
        EXPECT_FALSE(FeaLineEndDeflections(t.Walk(7, 8), c.rules).Found) << c.name;
    }
}

// An element followed by one of no beam of the table ends the line; the
// table's last element is not tested against a next one. Elements 0 and 2
// (n1 → n2 starting, n2 → n3): element 0 ends at u2 = 0.004 before the
// outside element; element 2 is the last, so n3 (0.006) is the largest by
// the printer's rule and the end by the viewer's held mark.
TEST(FeaLineDeflection, AnElementOfNoBeamEndsTheLineAndTheTablesLastIsNotTested) {
    Table t;
    t.elements = {E(1, 1, 1, 2, 1), E(1, 9, 6, 7, 0), E(1, 1, 2, 3, 0)};
    t.u = {0, 0.001, 0.004, 0.006, 0, 0, 0.5, 0.5};
    const FeaLineEnds printer = FeaLineEndDeflections(t.Walk(1, 7), PrintedFeaLineWalkRules);
    EXPECT_DOUBLE_EQ(printer.End, 0.004);
    EXPECT_DOUBLE_EQ(printer.Max, 0.006);
    const FeaLineEnds viewer = FeaLineEndDeflections(t.Walk(1, 7), ViewerFeaLineWalkRules);
    EXPECT_DOUBLE_EQ(viewer.End, 0.006);
    EXPECT_DOUBLE_EQ(viewer.Max, 0.004);
}

}  // namespace
}  // namespace engineering
