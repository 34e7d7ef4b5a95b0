// The cross ties of a basement-wall strip under the sheet's rules and the
// start-up pass's rules.

#include <gtest/gtest.h>

#include "engineering/walls/wall_strip_ties.h"

namespace engineering {
namespace {

// One 10 mm tie across 30 - 2 x 3 cm at fyd 1913.04: 24 x 0.785 x 1913.04 / 100 = 360.42 kg.
TEST(WallStripTies, OneTieCarriesItsSectionAcrossTheWallLessTheCovers) {
    EXPECT_NEAR(WallStripTieCapacity(30, 3, 10, 1913.04), 360.42, 0.005);
    EXPECT_NEAR(WallStripTieCapacity(30, 3, 8, 20), 2.41152, 1e-9);
}

// Vc 22.7335 t, one tie 360.42 kg, panel 3 m high:
//   Vd 40: 1000 x 17.2665 = 17266.5 kg; / 360.42 = 47.906 -> 48 + 1 = 49 ties
//          per strip; / 3 = 15.97 -> 16 + 1 = 17 over the panel height.
//   Vd = Vc: the sheet takes ties (0 + 1, raised to 4); the start-up none.
//   Vd 23.5: 766.5 kg / 360.42 = 2.13 -> 3 ties, raised to 4 (both).
//   Vd 400: 377266.5 / 360.42 = 1046.7: 1000 or more, the start-up keeps
//          the stored 7; the sheet counts 377266.5 / 1081.26 = 348.9 -> 350.
//   No tie capacity: the start-up keeps the stored 2, raised to 4; the sheet 4.
TEST(WallStripTies, TheCountUnderEachRules) {
    const struct {
        double Vd, Tcap;
        bool sheetNeeded;
        std::int32_t sheet;
        bool startNeeded;
        std::int32_t start;
        std::int32_t stored;
    } cases[] = {
        {40, 360.42, true, 17, true, 49, 0},      {22.7335, 360.42, true, 4, false, 4, 0},
        {23.5, 360.42, true, 4, true, 4, 0},      {400, 360.42, true, 350, true, 7, 7},
        {40, 0, true, 4, true, 4, 2},             {20, 360.42, false, 4, false, 4, 9},
    };
    for (const auto& c : cases) {
        const WallStripTies sheet = WallStripTieCount(c.Vd, 22.7335, c.Tcap, 3, c.stored, SoilSheetTieRules);
        EXPECT_EQ(sheet.Needed, c.sheetNeeded) << c.Vd;
        EXPECT_EQ(sheet.Count, c.sheet) << c.Vd;
        const WallStripTies start = WallStripTieCount(c.Vd, 22.7335, c.Tcap, 3, c.stored, StartUpTieRules);
        EXPECT_EQ(start.Needed, c.startNeeded) << c.Vd;
        EXPECT_EQ(start.Count, c.start) << c.Vd;
        EXPECT_EQ(WallStripNeedsTies(c.Vd, 22.7335, SoilSheetTieRules), c.sheetNeeded) << c.Vd;
        EXPECT_EQ(WallStripNeedsTies(c.Vd, 22.7335, StartUpTieRules), c.startNeeded) << c.Vd;
    }
}

}  // namespace
}  // namespace engineering
