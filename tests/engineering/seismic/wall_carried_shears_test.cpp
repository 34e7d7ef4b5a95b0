#include "engineering/seismic/wall_carried_shears.h"

#include <gtest/gtest.h>

#include <vector>

namespace engineering {
namespace {

// Three storeys at 3, 6 and 9 m over a base at 0, one row each; each row
// links to the row above (1 → 2, 2 → 3, the top row to none). Design
// forces 10, 20, 30 t in X and half of them in Y; the members standing on
// the foundation carry 4 and 6 t in X (rows 2 and 3), 2 and 3 t in Y. Walls
// of 2 m² (X) and 1 m² (Y) with 0.5 m² end zones each: Agx 2.5, Agy 1.5 m².
// fctd = 100 t/m²: a ratio passes below 50.
WallCarriedInputs ThreeStoreys() {
    WallCarriedInputs in;
    in.Storeys = 3;
    in.TopStorey = 3;
    in.Fctd = 100;
    in.StoreyLevel = {0, 3, 6, 9};
    in.WallAreaX = {0, 2, 2, 2};
    in.WallAreaY = {0, 1, 1, 1};
    in.EndZoneAreaX = in.EndZoneAreaY = {0, 0.5, 0.5, 0.5};
    in.RowStorey = {0, 1, 2, 3};
    in.RowLink = {0, 2, 3, 0};
    in.RowForceX = {0, 10, 20, 30};
    in.RowForceY = {0, 5, 10, 15};
    in.RowShearX = {0, 0, 4, 6};
    in.RowShearY = {0, 0, 2, 3};
    return in;
}

struct Expected {
    int storey;
    double vx, vy, rx, ry;
};

void ExpectStoreys(const WallCarriedShears& got, const std::vector<Expected>& want, const char* what) {
    ASSERT_EQ(got.Storeys.size(), want.size()) << what;
    for (std::size_t i = 0; i < want.size(); ++i) {
        const WallCarriedStorey& g = got.Storeys[i];
        EXPECT_EQ(g.Storey, want[i].storey) << what;
        EXPECT_NEAR(g.Vx, want[i].vx, 1e-9) << what << " storey " << g.Storey;
        EXPECT_NEAR(g.Vy, want[i].vy, 1e-9) << what << " storey " << g.Storey;
        EXPECT_NEAR(g.RatioX, want[i].rx, 1e-9) << what << " storey " << g.Storey;
        EXPECT_NEAR(g.RatioY, want[i].ry, 1e-9) << what << " storey " << g.Storey;
    }
}

// The printer: storey s takes the force of row s less the member shears of
// the row it links to. Storey 3 (link 0): 30, 15; storey 2 (link 3):
// 30 + 20 − 6 = 44, 15 + 10 − 3 = 22; storey 1 (link 2): 44 + 10 − 4 = 50,
// 22 + 5 − 2 = 25. Ratios over 2.5 and 1.5 m².
// The viewer: each storey's own row. Storey 3: 30 − 6 = 24, 15 − 3 = 12;
// storey 2: 24 + 20 − 4 = 40, 12 + 10 − 2 = 20; storey 1: 50, 25.
TEST(WallCarriedStoreyShears, LinkedRowForThePrinterOwnRowsForTheViewer) {
    const WallCarriedInputs in = ThreeStoreys();
    const WallCarriedShears printer = WallCarriedStoreyShears(in, {false, false});
    ExpectStoreys(printer, {{3, 30, 15, 12, 10}, {2, 44, 22, 17.6, 22 / 1.5}, {1, 50, 25, 20, 25 / 1.5}}, "printer");
    EXPECT_TRUE(printer.Storeys[0].Top);
    EXPECT_FALSE(printer.Storeys[1].Top);
    EXPECT_TRUE(printer.Storeys[2].PassX && printer.Storeys[2].PassY);
    EXPECT_NEAR(printer.Largest, 20, 1e-9);
    EXPECT_NEAR(printer.LeastX, 2.5, 1e-9);  // storeys below the top only
    EXPECT_NEAR(printer.LeastY, 1.5, 1e-9);
    const WallCarriedShears viewer = WallCarriedStoreyShears(in, {true, true});
    ExpectStoreys(viewer, {{3, 24, 12, 9.6, 8}, {2, 40, 20, 16, 20 / 1.5}, {1, 50, 25, 20, 25 / 1.5}}, "viewer");
}

// The edges of the table, both programs alike.
TEST(WallCarriedStoreyShears, EdgesOfTheTable) {
    // A storey without wall area in X takes fctd, which fails; storeys
    // above the top storey take 1 (storey 3 above a top storey 2).
    WallCarriedInputs in = ThreeStoreys();
    in.WallAreaX[2] = in.EndZoneAreaX[2] = 0;
    in.TopStorey = 2;
    WallCarriedShears w = WallCarriedStoreyShears(in, {});
    ASSERT_EQ(w.Storeys.size(), 3u);
    EXPECT_DOUBLE_EQ(w.Storeys[0].RatioX, 1);
    EXPECT_DOUBLE_EQ(w.Storeys[0].RatioY, 1);
    EXPECT_TRUE(w.Storeys[0].Top);
    EXPECT_TRUE(w.Storeys[1].Top);  // the top storey itself
    EXPECT_DOUBLE_EQ(w.Storeys[1].RatioX, 100);
    EXPECT_FALSE(w.Storeys[1].PassX);
    EXPECT_DOUBLE_EQ(w.Largest, 100);
    // Only storey 1 lies below the top storey.
    EXPECT_NEAR(w.LeastX, 2.5, 1e-9);

    // A storey at the base level + 0.5 m has no row and adds nothing: a base
    // at 2.5 m leaves storey 1 (3 m) out.
    in = ThreeStoreys();
    in.BaseLevel = 2.5f;
    w = WallCarriedStoreyShears(in, {});
    ASSERT_EQ(w.Storeys.size(), 2u);
    EXPECT_EQ(w.Storeys.back().Storey, 2);
    EXPECT_NEAR(w.Storeys.back().Vx, 44, 1e-9);

    // A two-storey building whose top storey is 1: the viewer counts storey
    // 1 in the smallest wall areas, the printer only in a one-storey one.
    in = ThreeStoreys();
    in.Storeys = 2;
    in.TopStorey = 1;
    EXPECT_NEAR(WallCarriedStoreyShears(in, {true, true}).LeastX, 2.5, 1e-9);
    EXPECT_DOUBLE_EQ(WallCarriedStoreyShears(in, {false, false}).LeastX, 0);
    in.Storeys = 1;
    EXPECT_NEAR(WallCarriedStoreyShears(in, {false, false}).LeastY, 1.5, 1e-9);
    // A link beyond the rows takes nothing.
    in = ThreeStoreys();
    in.RowLink[3] = 7;
    EXPECT_NEAR(WallCarriedStoreyShears(in, {}).Storeys[0].Vx, 30, 1e-9);
}

}  // namespace
}  // namespace engineering
