#include "engineering/design/column_ties.h"

#include <gtest/gtest.h>

#include "column_bar_group.h"

#include <cmath>
#include <tuple>
#include <utility>

namespace {

using engineering::CrossTieOptions;
using engineering::CrossTieRule;
using engineering::TieBars;
using engineering::TieColumn;
using engineering::TieDesign;
using engineering::TieOptions;

TieBars Bars() {
    TieBars b;
    engineering::test::FillColumnBars(b.Diameter);
    b.From10 = 2;
    b.From12 = 3;
    b.From14 = 4;
    return b;
}

struct Ties {
    double d, middle, confined;
};

// A circular call: no width, mode 1, one leg length g = 100 over m = 25.
Ties Circle(double Vd, TieOptions o, double side = 40, double H = 3) {
    TieColumn c;
    c.Shape = 2;
    c.SideB = side;
    TieDesign t;
    t.Vd = Vd;
    t.H = H;
    t.dL = 16;
    t.mode = 1;
    t.g = 100;
    t.m = 25;
    engineering::DesignColumnTies(t, c, Bars(), o);
    return {t.TieDiameter, t.MiddleSpacing, t.ConfinedSpacing};
}

TEST(ColumnTies, CircularCallsTable) {
    struct Row {
        const char* name;
        double Vd;
        double minTie, minSpacing, circularOption;
        Ties expected;
    };
    // 8 mm ties below the first 10 mm bar step the spacings by 5 (20 is above
    // the lap limit 19, so 15); 10 mm ties by 1 (19). Capacity 603 / s with an
    // 8 mm tie: 50 needs s = 10 (zone check at 15: 46.9).
    const Row rows[] = {
        {"first 8 mm pair", 0, 8, 10, 0, {8, 15, 10}},
        {"smallest tie 10 mm steps by one", 0, 10, 10, 0, {10, 19, 10}},
        {"demand closes the spacing", 50, 8, 10, 0, {8, 10, 0}},
        {"spiral option: D 40, cover 3: at most 7", 0, 8, 10, 1, {8, 7, 0}},
        {"smallest spacing 4 is raised to 5", 1e9, 8, 4, 0, {14, 5, 0}},
    };
    for (const Row& r : rows) {
        TieOptions o;
        o.MinTieDiameter = r.minTie;
        o.MinTieSpacing = r.minSpacing;
        o.CircularTieOption = r.circularOption;
        const Ties t = Circle(r.Vd, o);
        EXPECT_EQ(t.d, r.expected.d) << r.name;
        EXPECT_EQ(t.middle, r.expected.middle) << r.name;
        EXPECT_EQ(t.confined, r.expected.confined) << r.name;
    }
}

TEST(ColumnTies, RectangularCallsTable) {
    // 40 x 60 with 4 + 2 bars of 16 mm, three ties asked each way, over a
    // tie area demand and a shear demand: the legs, the diameter and the two
    // spacings of each candidate pass (the zone capacity check included).
    struct Row {
        const char* name;
        double demand, Vd, H;
        std::int32_t mask, wall;
        double d, middle, confined;
        std::int32_t legs1, legs2;
        double g;
    };
    const Row rows[] = {
        {"no demands", 0, 0, 3, 0, 0, 8, 15, 10, 2, 2, 0},
        {"small tie area: three legs one way", 0.002, 0, 3, 0, 0, 8, 15, 10, 3, 2, 116},
        {"tie area takes 12 mm", 0.005, 0, 3, 0, 0, 12, 19, 10, 3, 3, 174},
        {"with a shear demand", 0.005, 60, 3, 0, 0, 12, 19, 10, 3, 3, 174},
        {"with the confinement rules", 0.005, 60, 3, 1, 0, 12, 19, 10, 3, 3, 174},
        {"larger demands close both spacings", 0.01, 150, 3, 1, 0, 12, 8, 5, 3, 3, 174},
        {"wall", 0, 300, 3, 0, 1, 14, 10, 10, 2, 2, 160},
        {"short column: no end zones", 0.005, 60, 1.2, 0, 0, 14, 10, 0, 3, 3, 174},
        {"shear demand alone", 0, 90, 3, 0, 0, 14, 10, 0, 2, 2, 0},
    };
    for (const Row& r : rows) {
        TieColumn c;
        c.SideB = 40;
        c.SideH = 60;
        c.BarCount1 = 4;
        c.BarCount2 = 2;
        c.RequiredTies1 = c.RequiredTies2 = 3;
        c.TieAreaDemand = r.demand;
        TieOptions o;
        o.ConfinementShapeMask = r.mask;
        TieDesign t;
        t.Vd = r.Vd;
        t.H = r.H;
        t.dL = 16;
        t.bmin = 40;
        t.m = 60;
        t.w = r.wall;
        t.g = r.wall ? 160 : 0;
        t.h = r.wall ? 120 : 0;
        engineering::DesignColumnTies(t, c, Bars(), o);
        EXPECT_EQ(t.TieDiameter, r.d) << r.name;
        EXPECT_EQ(t.MiddleSpacing, r.middle) << r.name;
        EXPECT_EQ(t.ConfinedSpacing, r.confined) << r.name;
        EXPECT_EQ(t.Legs1, r.legs1) << r.name;
        EXPECT_EQ(t.Legs2, r.legs2) << r.name;
        EXPECT_EQ(t.g, r.g) << r.name;
    }
}

TEST(ColumnTies, ShortColumnHasOneSpacingOverItsHeight) {
    // 30 x 30: spacings 15 (b / 2) and 10 (b / 3). At 3 m the end zones
    // (50 + 50 cm) leave a middle part; at 1 m they do not, and the one
    // spacing is the confined one.
    for (const auto& [H, middle, confined] : {std::tuple{3.0, 15.0, 10.0}, std::tuple{1.0, 10.0, 0.0}}) {
        TieColumn c;
        c.SideB = c.SideH = 30;
        TieDesign t;
        t.H = H;
        t.dL = 16;
        t.bmin = 30;
        t.g = 56;
        t.m = 30;
        engineering::DesignColumnTies(t, c, Bars(), TieOptions{});
        EXPECT_TRUE(t.Written);
        EXPECT_EQ(t.TieDiameter, 8) << H;
        EXPECT_EQ(t.MiddleSpacing, middle) << H;
        EXPECT_EQ(t.ConfinedSpacing, confined) << H;
    }
}

TEST(ColumnTies, ZeroSideWritesNothingAndZeroSpacingsDoNotDivide) {
    TieColumn c;
    c.SideB = 40;  // SideH 0
    TieDesign t;
    t.H = 3;
    t.dL = 16;
    engineering::DesignColumnTies(t, c, Bars(), TieOptions{});
    EXPECT_FALSE(t.Written);
    EXPECT_EQ(t.TieDiameter, 0);
    // Spacing limits that come out 0 (a 1 cm width) still end with finite spacings.
    c.SideH = 1;
    c.SideB = 1;
    t = TieDesign{};
    t.H = 3;
    t.dL = 16;
    t.bmin = 1;
    t.g = 10;
    engineering::DesignColumnTies(t, c, Bars(), TieOptions{});
    EXPECT_TRUE(std::isfinite(t.MiddleSpacing));
    EXPECT_GE(t.MiddleSpacing, 0);
}

TEST(ColumnTies, ShortMiddleZoneTakesTheConfinedSpacing) {
    TieOptions o;
    o.MiddleZoneOption = 1;
    o.SeismicCodeIndex = 6;
    TieColumn c;
    c.SideB = c.SideH = 40;
    // Zones of 60 cm at both ends; the middle holds 16, 3 and 2 spacings of 10.
    for (const auto& [Hc, changed] : {std::pair{280.0, false}, std::pair{150.0, false}, std::pair{140.0, true}}) {
        double middle = 10, confined = 8;
        engineering::CheckShortMiddleZone(middle, confined, Hc, 50, c, o);
        EXPECT_EQ(middle, changed ? 8 : 10) << Hc;
        EXPECT_EQ(confined, changed ? 0 : 8) << Hc;
    }
    // Other codes: nothing.
    o.SeismicCodeIndex = 5;
    double middle = 10, confined = 8;
    engineering::CheckShortMiddleZone(middle, confined, 140, 50, c, o);
    EXPECT_EQ(middle, 10);
}

// With the lap-anchorage option a middle zone shorter than the anchorage
// plus 20 cm counts as none, except on a member linked to or designed as a
// wall: 270 cm less zones of 60 and 100 (the anchorage) leaves 110 < 120.
TEST(ColumnTies, ShortMiddleZoneOfTheLapRule) {
    TieOptions o;
    o.MiddleZoneOption = 1;
    o.SeismicCodeIndex = 6;
    o.LapAnchorageOption = 1;
    const struct {
        std::int32_t linked, wallFlag;
        bool changed;
    } rows[] = {{0, 0, true}, {0, 1, false}, {2, 0, false}};
    for (const auto& r : rows) {
        TieColumn c;
        c.SideB = c.SideH = 40;
        c.LinkedWall = r.linked;
        c.WallFlag = r.wallFlag;
        double middle = 10, confined = 8;
        engineering::CheckShortMiddleZone(middle, confined, 270, 100, c, o);
        EXPECT_EQ(middle, r.changed ? 8 : 10) << r.linked << " " << r.wallFlag;
        EXPECT_EQ(confined, r.changed ? 0 : 8) << r.linked << " " << r.wallFlag;
    }
}

// A wall-like section 25 x 200 of 3 m (w = 1, wall section 1, no end-zone
// legs): legs over the long side g = 100 counted against m = 25, minimum
// tie area 25 x 100 x 0.002 x 2 / 2 = 5, candidates from 20 down to 10 by 1.
TEST(ColumnTies, WallLikeSectionTable) {
    struct Row {
        const char* name;
        double Vd, sw, wallMinTie;
        Ties expected;
        double swOut;
    } rows[] = {
        // 8 mm at 20: C = 100 / 20 x 0.503 x 12 = 30.2; the end-zone limit 10 is kept.
        {"small demand: 8 mm at 20", 10, 10, 8, {8, 20, 10}, 10},
        // C = 100 / 15 x 0.503 x 12 = 40.2 is the first to reach 40.
        {"demand 40: 8 mm at 15", 40, 10, 8, {8, 15, 10}, 10},
        {"least wall tie 10 mm", 10, 10, 10, {10, 20, 10}, 10},
        // No pair: the largest tie of the loop with the last candidate.
        {"no diameter carries it", 1000, 10, 8, {14, 10, 10}, 10},
        // An end-zone limit above the spacing taken comes back as that spacing.
        {"end-zone limit 25 comes back as 20", 10, 25, 8, {8, 20, 10}, 20},
    };
    for (const Row& r : rows) {
        TieColumn c;
        c.SideB = 25;
        c.SideH = 200;
        c.WallSection = 1;
        TieDesign t;
        t.Vd = r.Vd;
        t.H = 3;
        t.dL = 16;
        t.w = 1;
        t.bmin = 25;
        t.g = 100;
        t.h = 0;
        t.sw = r.sw;
        t.m = 25;
        TieOptions o;
        o.WallMinTieDiameter = r.wallMinTie;
        engineering::DesignColumnTies(t, c, Bars(), o);
        EXPECT_DOUBLE_EQ(t.TieDiameter, r.expected.d) << r.name;
        EXPECT_DOUBLE_EQ(t.MiddleSpacing, r.expected.middle) << r.name;
        EXPECT_DOUBLE_EQ(t.ConfinedSpacing, r.expected.confined) << r.name;
        EXPECT_DOUBLE_EQ(t.sw, r.swOut) << r.name;
    }
}

// A polygonal section without wall section: the legs beyond the hoop come
// from its section summary, or, with an equivalent rectangle, one for every
// 20 cm of its further dimensions less the corner zones (40 cm for a
// dimension above 80 on an outline of more than eight points, 20 on more
// than six); the summary's wall flag is handed back.
TEST(ColumnTies, PolygonalSectionTable) {
    struct Row {
        const char* name;
        double legsX, legsY;
        std::int32_t wall, ratio, points;
        double P, Q;
        std::int32_t extraX, extraY, wOut;
    } rows[] = {
        {"legs of the summary", 4, 2, 0, 0, 10, 90, 100, 2, 0, 0},
        // (100 - 40) / 20 = 3 and (90 - 40) / 20 = 2.5, to the even 2.
        {"equivalent rectangle, ten points", 4, 2, 0, 5000, 10, 90, 100, 3, 2, 0},
        // Seven points: 20 off each: (60 - 20) / 20 = 2, (50 - 20) / 20 = 1.5 to 2.
        {"equivalent rectangle, seven points", 4, 2, 0, 5000, 7, 50, 60, 2, 2, 0},
        // Six points: nothing off: 60 / 20, 50 / 20 = 2.5 to 2.
        {"equivalent rectangle, six points", 4, 2, 0, 5000, 6, 50, 60, 3, 2, 0},
        {"the summary takes it as a wall", 2, 2, 1, 0, 10, 90, 100, 0, 0, 1},
    };
    for (const Row& r : rows) {
        TieColumn c;
        c.Shape = 3;
        c.PolygonLegsX = r.legsX;
        c.PolygonLegsY = r.legsY;
        c.PolygonCoreX = 56;
        c.PolygonCoreY = 36;
        c.PolygonWallFlag = r.wall;
        c.EquivalentAreaRatio = r.ratio;
        c.PolygonPointCount = r.points;
        c.EquivalentDims = {0, 60, r.P, 40, r.Q};
        TieDesign t;
        t.Vd = 0;
        t.H = 3;
        t.dL = 16;
        t.bmin = 25;
        t.g = 100;
        t.m = 25;
        engineering::DesignColumnTies(t, c, Bars(), TieOptions{});
        EXPECT_TRUE(t.Written) << r.name;
        EXPECT_TRUE(t.ExtraLegsWritten) << r.name;
        EXPECT_EQ(t.ExtraLegsX, r.extraX) << r.name;
        EXPECT_EQ(t.ExtraLegsY, r.extraY) << r.name;
        EXPECT_EQ(t.w, r.wOut) << r.name;
        EXPECT_GT(t.TieDiameter, 0) << r.name;
        EXPECT_GT(t.MiddleSpacing, 0) << r.name;
    }
    // A polygonal wall section keeps the legs it has.
    TieColumn wall;
    wall.Shape = 3;
    wall.WallSection = 1;
    TieDesign t;
    t.H = 3;
    t.dL = 16;
    t.bmin = 25;
    t.w = 1;
    engineering::DesignColumnTies(t, wall, Bars(), TieOptions{});
    EXPECT_FALSE(t.ExtraLegsWritten);
}

TEST(CrossTieRule, Table) {
    struct Row {
        const char* name;
        double b, h;
        std::int32_t wall, linked, n1, n2;
        double sideLimit;
        std::int32_t layout, counts;
    };
    const Row rows[] = {
        {"diamond of a square with 3 + 1 bars", 40, 40, 0, 0, 3, 1, 0, 3, 1},
        {"square with 4 + 2 bars", 40, 40, 0, 0, 4, 2, 0, 2, 11},
        {"square with 3 + 3 bars", 40, 40, 0, 0, 3, 3, 0, 2, 1},
        {"slender: no first rule", 30, 70, 0, 0, 2, 2, 0, 0, 0},
        {"slender: side rule", 30, 70, 0, 0, 2, 2, 60, 2, 1},
        {"wall section", 40, 40, 1, 0, 4, 2, 0, 0, 0},
        {"linked wall", 40, 40, 0, 3, 4, 2, 0, 0, 0},
        {"ratio 2 at the limit", 60, 30, 0, 0, 2, 2, 0, 2, 1},
    };
    for (const Row& r : rows) {
        CrossTieOptions o;
        o.SideLimit = r.sideLimit;
        const auto x = CrossTieRule(r.b, r.h, r.wall, r.linked, r.n1, r.n2, o);
        EXPECT_EQ(x.Layout, r.layout) << r.name;
        EXPECT_EQ(x.Counts, r.counts) << r.name;
    }
    CrossTieOptions off;
    off.Option = 0;
    EXPECT_EQ(CrossTieRule(40, 40, 0, 0, 4, 2, off).Layout, 0);
}

}  // namespace
