#include "virmon/punching/column_sheet_rebar.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

using virmon::ColumnPunchingState;
using virmon::PunchingRebarSketch;
using virmon::PunchingSketchStroke;

// A 40 x 40 column about its centre with a reinforcement found at s = 60 cm,
// ties 12 cm apart; one pixel per cm about the centre.
ColumnPunchingState Column(std::int32_t layout, std::array<bool, 5> slab) {
    ColumnPunchingState st;
    st.OutlineX = {0, -20, 20, 20, -20, -20};
    st.OutlineY = {0, -20, -20, 20, 20, -20};
    st.RebarTried = true;
    st.Result = 0;
    st.Rebar.Written = true;
    st.Rebar.Result = 0;
    st.Rebar.Distance = 60;
    st.Rebar.Spacing = 12;
    st.RebarIn.LayoutCode = layout;
    st.RebarIn.SlabOnSide = slab;
    return st;
}

std::vector<PunchingSketchStroke> Of(const PunchingRebarSketch& s, PunchingSketchStroke::Kind k) {
    std::vector<PunchingSketchStroke> out;
    for (const PunchingSketchStroke& g : s.Strokes)
        if (g.What == k) out.push_back(g);
    return out;
}

TEST(PunchingRebarSketch, StrokesByLayoutAndSlabSides) {
    const virmon::PunchingSketchFrame frame{1, 0, 0};
    const struct {
        const char* what;
        std::int32_t layout;
        std::array<bool, 5> slab;
        std::size_t bands, ties, outer;
        bool dimension;
    } cases[] = {
        // k = nearest(int(50/12) + 1) = 5: six ties on every end at a slab.
        {"interior, corners", 0, {false, true, true, true, true}, 2, 4 * 6, 4 + 4, true},
        {"edge without slab on side 1", 0, {false, false, true, true, true}, 2, 3 * 6, 3 + 2, true},
        {"corner, slab on sides 2 and 3", 0, {false, false, true, true, false}, 2, 2 * 6, 2 + 1, true},
        {"two bands along x", 2, {false, true, true, true, true}, 2, 4 * 6, 4, true},
        {"two bands along y", 1, {false, true, true, true, true}, 2, 4 * 6, 4, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const PunchingRebarSketch s = virmon::PunchingRebarStrokes(Column(c.layout, c.slab), frame);
        EXPECT_EQ(s.TiesPerEnd, 6);
        EXPECT_EQ(Of(s, PunchingSketchStroke::Band).size(), c.bands);
        EXPECT_EQ(Of(s, PunchingSketchStroke::Tie).size(), c.ties);
        EXPECT_EQ(Of(s, PunchingSketchStroke::OuterPerimeter).size(), c.outer);
        EXPECT_EQ(s.Dimension, c.dimension);
        for (const PunchingSketchStroke& g : s.Strokes) {
            const std::int32_t want = g.What == PunchingSketchStroke::Band ? 9
                                      : g.What == PunchingSketchStroke::Tie ? 11
                                                                             : 13;
            EXPECT_EQ(g.Colour, want);
        }
        if (c.dimension) {
            EXPECT_EQ(s.DimensionText, "Lk=60");
            EXPECT_DOUBLE_EQ(s.DimensionLength, 60);
        }
    }
}

TEST(PunchingRebarSketch, BandsTiesAndTheOuterPerimeterInPlace) {
    // Edge column: no slab beyond side 1 (-y).
    const virmon::PunchingSketchFrame frame{2, 100, 200};
    const PunchingRebarSketch s = virmon::PunchingRebarStrokes(Column(0, {false, false, true, true, true}), frame);
    const auto bands = Of(s, PunchingSketchStroke::Band);
    ASSERT_EQ(bands.size(), 2u);
    // Along x: out to s beyond both faces, 25 cm high, its lower edge 5 cm inside the free face.
    EXPECT_DOUBLE_EQ(bands[0].X1, 100 + 2 * (-20 - 60));
    EXPECT_DOUBLE_EQ(bands[0].X2, 100 + 2 * (20 + 60));
    EXPECT_DOUBLE_EQ(bands[0].Y1, 200 + 2 * (-20 + 5));
    EXPECT_DOUBLE_EQ(bands[0].Y2, 200 + 2 * (-20 + 5 + 25));
    // Along y: from 3 cm inside the free face to s beyond the other, about the centre line.
    EXPECT_DOUBLE_EQ(bands[1].Y1, 200 + 2 * (-20 + 3));
    EXPECT_DOUBLE_EQ(bands[1].Y2, 200 + 2 * (20 + 60));
    EXPECT_DOUBLE_EQ(bands[1].X1, 100 + 2 * -12.5);
    EXPECT_DOUBLE_EQ(bands[1].X2, 100 + 2 * 12.5);
    // The ties of the left end: from 5 cm inside the band end at steps of (s - 10)/k, 5 pixels past the edges.
    const auto ties = Of(s, PunchingSketchStroke::Tie);
    ASSERT_GE(ties.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        const PunchingSketchStroke& t = ties[static_cast<std::size_t>(i)];
        EXPECT_DOUBLE_EQ(t.X1, 100 + 2 * (-80 + 5 + i * 10.0));
        EXPECT_DOUBLE_EQ(t.X2, t.X1);
        EXPECT_DOUBLE_EQ(t.Y1, bands[0].Y1 - 5);
        EXPECT_DOUBLE_EQ(t.Y2, bands[0].Y2 + 5);
    }
    // The last tie of an end stands 5 cm off the column face.
    EXPECT_DOUBLE_EQ(ties[5].X1, 100 + 2 * (-20 - 5));
    // The outer perimeter's corner line between sides 4 and 3 joins the two bands' ends.
    bool corner43 = false;
    for (const PunchingSketchStroke& g : Of(s, PunchingSketchStroke::OuterPerimeter))
        corner43 |= g.X1 == 100 + 2 * -80.0 && g.Y1 == bands[0].Y2 && g.X2 == bands[1].X1 && g.Y2 == bands[1].Y2;
    EXPECT_TRUE(corner43);
    // "Lk=" over s from the left band end, 10 cm above the band.
    EXPECT_DOUBLE_EQ(s.DimensionX, 100 + 2 * -80.0);
    EXPECT_DOUBLE_EQ(s.DimensionY, bands[0].Y1 - 20);
    EXPECT_DOUBLE_EQ(s.DimensionLength, 120);
}

TEST(PunchingRebarSketch, NothingWithoutAReinforcementSolution) {
    ColumnPunchingState st = Column(0, {false, true, true, true, true});
    st.Result = 1;
    EXPECT_TRUE(virmon::PunchingRebarStrokes(st, {}).Strokes.empty());
    st = Column(0, {false, true, true, true, true});
    st.Rebar.Written = false;
    EXPECT_TRUE(virmon::PunchingRebarStrokes(st, {}).Strokes.empty());
}

}  // namespace
