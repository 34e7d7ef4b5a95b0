// The loads of a beam line on its 200 stations under both programs' rules,
// worked by hand, in both precisions.

#include <gtest/gtest.h>

#include <numeric>

#include "engineering/design/beam_line_loads.h"

namespace engineering {
namespace {

template <class T>
struct Line {
    T dx = 0;
    DeflectionStationArray<T> x{}, G{}, Q{};
    explicit Line(double L) : dx(static_cast<T>(L / DeflectionStations)) {
        for (int i = 1; i < DeflectionStationSlots; ++i) x[i] = static_cast<float>(i * static_cast<double>(dx));
    }
    double Sum(const DeflectionStationArray<T>& a) const { return std::accumulate(a.begin(), a.end(), 0.0); }
};

template <class T>
class BeamLineLoads : public ::testing::Test {};
using Precisions = ::testing::Types<float, double>;
TYPED_TEST_SUITE(BeamLineLoads, Precisions);

// L 10 m, dx 0.05: 1 to 3 per metre from 0.12 to 0.32 m, slope 10.
// Station 3 (0.10–0.15): d 0.03, (2 + 0.3)·0.03/2 = 0.0345; station 4:
// (1.8 + 1.3)·0.05/2 = 0.0775; 5: 0.1025; 6: 0.1275; station 7 (0.30–0.35):
// d 0.02, (6 − 0.2)·0.02/2 = 0.058; in all (1 + 3)/2·0.2 = 0.4.
TYPED_TEST(BeamLineLoads, ATrapezoidGoesToTheStationsItCovers) {
    Line<TypeParam> l(10);
    AddStationLoad(l.x, l.dx, l.G, 0.12, 0.2, 1, 3);
    const double expected[] = {0, 0, 0, 0.0345, 0.0775, 0.1025, 0.1275, 0.058, 0};
    for (int i = 0; i <= 8; ++i) EXPECT_NEAR(l.G[i], expected[i], 1e-6) << i;
    EXPECT_NEAR(l.Sum(l.G), 0.4, 1e-6);
    // Inside one interval: its whole resultant.
    AddStationLoad(l.x, l.dx, l.Q, 0.61, 0.02, 2, 4);
    EXPECT_NEAR(l.Q[13], 0.06, 1e-7);
    EXPECT_NEAR(l.Sum(l.Q), 0.06, 1e-7);
}

// A load running past the line's end gathers its remainder on station 205
// (10.2–10.25 m): 10.9 − 10.2 = 0.7 of the 1 t there, none beyond.
TYPED_TEST(BeamLineLoads, ALoadPastTheLineStopsAtStation205) {
    Line<TypeParam> l(10);
    AddStationLoad(l.x, l.dx, l.G, 9.9, 1, 1, 1);
    EXPECT_NEAR(l.G[205], 0.7, 1e-5);
    EXPECT_EQ(l.G[206], 0);
    EXPECT_NEAR(l.Sum(l.G), 1, 1e-5);
}

// A line load whose length comes out at or below 0 (a span shorter than
// the first support's half width) holds no load: the printed run used to
// put a negative load on the station that holds the whole of it.
TYPED_TEST(BeamLineLoads, ALoadWithoutLengthAddsNothing) {
    Line<TypeParam> l(10);
    AddStationLoad(l.x, l.dx, l.G, 1.01, -0.001, 2, 2);
    AddStationLoad(l.x, l.dx, l.G, 1.01, 0, 2, 2);
    TakeOffStationLoad(l.x, l.dx, l.G, 1.01, -0.001, 2);
    EXPECT_EQ(l.Sum(l.G), 0);
}

// A span 4 m long starting 5 m along the line, its wall 3 m high carrying
// 2 t/m: an opening 1.5 m high on a 1 m sill, 0.5 m wide, takes
// 1.5·2/3 = 1 t/m, 0.5 t in all. It starts 3 m into its span (8 m along
// the line): the viewer's test in span positions keeps it, the printer's in
// line positions (8 > 4) leaves the load whole.
TYPED_TEST(BeamLineLoads, AnOpeningOnALaterSpanByEachProgramsTest) {
    const WallOpeningValues opening{300, 50, 100, 150};
    for (const bool viewer : {true, false}) {
        Line<TypeParam> l(20);
        AddStationLoad(l.x, l.dx, l.G, 5, 4, 2, 2);
        WallOpeningRules rules;
        rules.StartInSpanPositions = viewer;
        TakeOffWallOpening(l.x, l.dx, l.G, opening, 0, 0, 5, 3, 2, 4, rules);
        EXPECT_NEAR(l.Sum(l.G), viewer ? 7.5 : 8, 1e-5) << viewer;
    }
    // On the first span both take it; one on the wall top (sill 3 m, height
    // cut below 0) takes nothing.
    for (const bool viewer : {true, false}) {
        Line<TypeParam> l(20);
        AddStationLoad(l.x, l.dx, l.G, 0, 4, 2, 2);
        WallOpeningRules rules;
        rules.StartInSpanPositions = viewer;
        TakeOffWallOpening(l.x, l.dx, l.G, opening, 0, 0, 0, 3, 2, 4, rules);
        EXPECT_NEAR(l.Sum(l.G), 7.5, 1e-5) << viewer;
        TakeOffWallOpening(l.x, l.dx, l.G, WallOpeningValues{100, 50, 310, 100}, 0, 0, 0, 3, 2, 4, rules);
        EXPECT_NEAR(l.Sum(l.G), 7.5, 1e-5) << viewer;
    }
}

// Haunches 20 cm deep, 100 and 50 cm long, on a 30 cm wide span of 5 m,
// 2.5 t/m³: 2.5·30·20/20000/5 = 0.015 per cm of haunch, over the whole
// span 0.015·(100 + 50)/100 = 0.0225 t/m.
TEST(BeamLineLoadsHaunch, TheHaunchesWeightSpreadsOverTheSpan) {
    EXPECT_NEAR(HaunchLineLoad(2.5, 30, 20, 100, 50, 5), 0.0225, 1e-12);
    EXPECT_EQ(HaunchLineLoad(2.5, 30, 0, 100, 50, 5), 0);
    EXPECT_NEAR(HaunchLineLoad(2.5, 30, 20, 0, 50, 5), 0.0075, 1e-12);
}

SupportLoadRules Viewer() { return SupportLoadRules{}; }
SupportLoadRules Printer() {
    SupportLoadRules r;
    r.FirstStation = 0;
    r.LastStation = LastSupportForceStation;
    r.FacesInOrder = false;
    return r;
}

// L 10 m, dx 0.05, support half widths 0.2 m and 0.3 m: iL = 4 (0.2 is not
// past x4), iR = 194 (9.7 = x194); 1 t on each of stations 1–3 goes to 4,
// on 196 to 194. A force on station 0 and one on station 230 (an inner
// support past the line) move and count in print only.
TYPED_TEST(BeamLineLoads, TheLoadsInsideTheSupportsMoveToTheFaces) {
    for (const bool viewer : {true, false}) {
        Line<TypeParam> l(10);
        SupportLoadInput in;
        in.L = 10, in.cL = 0.2, in.cR = 0.3;
        for (int i : {0, 1, 2, 3, 4, 100, 196, 230}) l.G[i] = 1, l.Q[i] = 0.5;
        const SupportLoads s = GatherSupportLoads(in, l.x, l.dx, l.G, l.Q, viewer ? Viewer() : Printer());
        EXPECT_EQ(s.iL, 4);
        EXPECT_EQ(s.iR, 194);
        EXPECT_EQ(l.G[1] + l.G[2] + l.G[3] + l.G[196], 0);
        EXPECT_NEAR(l.G[4], viewer ? 4 : 5, 1e-6) << viewer;
        EXPECT_NEAR(l.Q[194], viewer ? 0.5 : 1, 1e-6) << viewer;
        EXPECT_NEAR(l.G[0], viewer ? 1 : 0, 1e-6) << viewer;
        EXPECT_NEAR(l.G[230], viewer ? 1 : 0, 1e-6) << viewer;
        EXPECT_NEAR(s.SumG, viewer ? 6 : 8, 1e-6) << viewer;
        EXPECT_NEAR(s.SumQ, viewer ? 3 : 4, 1e-6) << viewer;
    }
}

// Point supports: the faces are stations 1 and 200 and nothing moves; no
// dead load on the stations: the sums are the line's load by its end shears.
TYPED_TEST(BeamLineLoads, PointSupportsAndTheEndShearSums) {
    Line<TypeParam> l(10);
    SupportLoadInput in;
    in.L = 10, in.cL = 0.2, in.cR = 0.3, in.PointSupports = true;
    in.LeftShearG = 6, in.RightShearG = -5, in.LeftShearQ = 2, in.RightShearQ = -2.5;
    l.Q[3] = 1;
    const SupportLoads s = GatherSupportLoads(in, l.x, l.dx, l.G, l.Q, Viewer());
    EXPECT_EQ(s.iL, 1);
    EXPECT_EQ(s.iR, 200);
    EXPECT_EQ(l.Q[3], 1);
    EXPECT_NEAR(s.SumG, 11, 1e-12);
    EXPECT_NEAR(s.SumQ, 4.5, 1e-12);
}

// Supports wider than the line: the viewer does not take its right face
// before its left one, the printer takes the stations as they come.
TYPED_TEST(BeamLineLoads, FacesOfSupportsWiderThanTheLine) {
    for (const bool viewer : {true, false}) {
        Line<TypeParam> l(1);
        SupportLoadInput in;
        in.L = 1, in.cL = 0.8, in.cR = 0.8;
        const SupportLoads s = GatherSupportLoads(in, l.x, l.dx, l.G, l.Q, viewer ? Viewer() : Printer());
        EXPECT_NEAR(s.iL, 160, 1);
        EXPECT_NEAR(s.iR, viewer ? s.iL : 40, 1) << viewer;
    }
}

}  // namespace
}  // namespace engineering
