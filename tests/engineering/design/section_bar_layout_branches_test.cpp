// Branches of the bar layout of rectangular columns and walls: the square
// top-up to the least ratio, the end bars in pairs, and the uniform column
// with small demands on a long section. Bar group 8 .. 32 mm, 8 mm ties,
// tie leg factor 25: T = 20 cm, so S = 20 cm from the 25 cm asked.

#include <gtest/gtest.h>

#include "column_bar_group.h"
#include "engineering/design/section_bar_layout.h"

namespace {

using engineering::BarLayoutMember;
using engineering::BarLayoutOptions;
using engineering::LayOutSectionBars;

BarLayoutMember Member() {
    BarLayoutMember m;
    engineering::test::FillColumnBars(m.Diameter);
    m.Count = 13;
    m.From8 = 1;
    m.TieDiameter = 8;
    m.SteelClass = 3;
    return m;
}

TEST(SectionBarLayoutBranches, Table) {
    struct Row {
        const char* name;
        double b, h, A1, A2;
        std::int32_t wallSwitch, uniform;
        double wallAspect, pairOption, minBar;
        std::int32_t n1, d1, n2, d2;
        const char* text;
    };
    const Row rows[] = {
        // 14 mm, a = 1.53967. Corner bars: c = Int(40 / 20) + 1 = 3, so 3;
        // no web demand: i = round(34 / 20) - 1 = 1 middle bar. 2 x 4 x a =
        // 12.32 < 0.01 x 1600 = 16, square: n4 = 4 x round(16 / a / 4 =
        // 2.598) = 12, n1 = 12 / 4 + 1 = 4, n2 = 2; 2 x 6 x a = 18.48 > 16.
        // The text stays the corner bars'.
        {"40 x 40 square top-up", 40, 40, 2, 2, -1, 0, 7, 0, 14, 4, 14, 2, 14, " 3\xF8" "14"},
        // Corner bars 3 (up = round(50 / 10) = 5); i = round(44 / 20) - 1 = 1,
        // raised to 2 as 44 > 2 x 20; Int(50 / 40) = 1 < 2, so 2: 15.40 < 25.
        // n4 = 4 x round(25 / a / 4 = 4.059) = 16, n1 = 5, n2 = 3:
        // 2 x 8 x a = 24.63 does not exceed 25, so 6 and 4 (30.79).
        {"50 x 50 square top-up grows once", 50, 50, 2, 2, -1, 0, 7, 0, 14, 6, 14, 4, 14, " 3\xF8" "14"},
        // Wall by aspect 4 (120 <= 200), t = 30: end zone max(20, 2 x 30,
        // 0.1 x 200) = 60, web 80. Pairs, as 30 - 2 x 3 = 24 > T = 20: lo = 6,
        // e = 2, m = (RoundUp(58.5 / 20) + 1) x 2 + 2 = 10, counts by 2: 10
        // bars of 14 mm (alone, (3 + 1) x 2 = 8). Web: a1 = 1 - 2 x 5 x a < 0
        // becomes 0.0025 x 30 x 80 / 2 = 3; nmin = Int(80 / 20) - 1 = 3,
        // nmax = Int(80 / 15) - 1 = 4: 4 x 0.78555 = 3.142 > 3 with 10 mm.
        {"wall end bars in pairs", 30, 200, 1, 2, 0, 0, 4, 1, 14, 10, 14, 4, 10, " 10\xF8" "14+ 4\xF8" "10 (web) "},
        {"the same wall, single end bars", 30, 200, 1, 2, 0, 0, 4, 0, 14, 8, 14, 4, 10, " 8\xF8" "14+ 4\xF8" "10 (web) "},
        // Uniform column, 12 mm least bar (a = 1.13119): h = 60 > 1.5 x 30 and
        // both demands below 0.0025 x 1800 = 4.5, so f = 0.9; pitch 2.5 + 1.2
        // = 3.7, q = Int(24 / 3.7) + 1 = 7 leaves up = 3. 0.9 x 3.6 = 3.24 <
        // 3 x a = 3.394: 3 bars of 12 mm (with f = 1 the 12 mm bar fails and
        // 4 of 14 mm win). No web demand: i = round(54 / 20) - 1 = 2, so 2
        // middle bars. 2 x 5 x a = 11.31 < 18: D = 6.688, m = Int((5.912 +
        // 1) / 2) = 3, n2 = 2 + Int(3 x 30 / 40) = 4; 15.84 < 18, D = 2.163,
        // n1 = 3 + Int(2.163 / a / 2 + 1) = 4.
        {"uniform column with small demands", 30, 60, 1, 3.6, -1, 1, 7, 0, 12, 4, 12, 4, 12,
         " 4\xF8" "12+ 4\xF8" "12 (web) "},
        // Uniform column, 20 mm least bar, corner demand 17 (above 4.5, so
        // f = 1). 20 mm (a = 3.14218): lo = max(2, c = 3) = 3, up =
        // Int(14 / 2) = 7, but the pitch 2.5 x 2.0 = 5 gives q = Int(24 / 5)
        // + 1 = 5, and 5 x a = 15.71 < 17. 22 mm (a = 3.80204): lo = 4, up =
        // min(8, Int(24 / 5.5) + 1 = 5); 5 x a = 19.01 > 17, and 4 x a =
        // 15.21 is not above 0.995 x 17, so 5 stay. Without the pitch cap 6
        // of 20 mm (18.85) would win. No web demand (0 - 2 x 3.80 < 0):
        // i = round(54 / 20) - 1 = 2 > Int(60 / 40) = 1, so 2 middle bars of
        // the least bar; 2 x (5 x 484 + 2 x 400) / 127.3 = 50.6 >= 18.
        {"uniform column held by the bar pitch", 30, 60, 0, 17, -1, 1, 7, 0, 20, 5, 22, 2, 20, " 5\xF8" "22"},
    };
    for (const Row& r : rows) {
        BarLayoutMember m = Member();
        BarLayoutOptions o;
        o.WallAspectLimit = r.wallAspect;
        o.WallEndBarPairOption = r.pairOption;
        o.ColumnMinBarDiameter = r.minBar;
        const auto l = LayOutSectionBars(r.b, r.h, r.A1, r.A2, 250, r.wallSwitch, r.uniform, 1, m, o);
        EXPECT_EQ(l.n1, r.n1) << r.name;
        EXPECT_EQ(m.Diameter[static_cast<std::size_t>(l.k1)], r.d1) << r.name;
        EXPECT_EQ(l.n2, r.n2) << r.name;
        EXPECT_EQ(m.Diameter[static_cast<std::size_t>(l.k2)], r.d2) << r.name;
        EXPECT_EQ(l.Text, r.text) << r.name;
    }
}

// The wall of 30 x 200 cm (aspect limit 4, t = 30): end zones of
// max(20, 2 x 30, 0.1 x 200) = 60 cm, web 80 cm; the least end bar 14 mm.
TEST(SectionBarLayoutBranches, WallEndBarsOfTheCriticalRegionAndThickerWebBars) {
    BarLayoutOptions o;
    o.WallAspectLimit = 4;
    // Under the 2018 code within the critical height, tie option 110:
    // D6 = 2 x RoundUp(10 / 1.2) = 18 mm end bars (a = 2.54517); the
    // critical factors (2 x 30, 0.2 x 200) keep 60 cm. m = (RoundUp(58.5 /
    // 20) + 1) x 2 = 8 bars; the web stays 4 of 10 mm.
    const struct {
        const char* name;
        std::int32_t code;
        double tieOption;
        bool critical;
        std::int32_t d1;
    } ends[] = {
        {"2018, critical region, option 110", 6, 110, true, 18},
        {"option not above 100", 6, 100, true, 14},
        {"another code", 5, 110, true, 14},
        {"outside the critical region", 6, 110, false, 14},
    };
    for (const auto& e : ends) {
        BarLayoutMember m = Member();
        m.WithinCriticalHeight = e.critical;
        o.SeismicCodeIndex = e.code;
        o.WallEndTieOption = e.tieOption;
        const auto l = LayOutSectionBars(30, 200, 1, 2, 250, 0, 0, 1, m, o);
        EXPECT_EQ(l.n1, 8) << e.name;
        EXPECT_EQ(m.Diameter[static_cast<std::size_t>(l.k1)], e.d1) << e.name;
        EXPECT_EQ(l.n2, 4) << e.name;
        EXPECT_EQ(m.Diameter[static_cast<std::size_t>(l.k2)], 10) << e.name;
    }

    // Web demand 20: aw = 40, least ratio (2 x 2 + 40) / 6000. End bars 8 of
    // 14 mm; web a1 = 20 - 8 x 1.53967 = 7.683 over 3 to 4 bars: 4 of 16 mm
    // (8.044), thicker than the end bars. Again from 16 mm with the end
    // demand 60 x 20 / 80 = 15: 8 x 2.01100 = 16.09 > 15, 8 of 16 mm; web
    // 20 - 16.088 = 3.912: 4 of 12 mm (4.525). Total 2 x (8 x 256 + 4 x 144)
    // / 127.3 = 41.23 < 44: D = 2.774, spacings 60 / 4 = 15 and 80 / 5 = 16,
    // m = Int((2.452 + 1) / 2) = 1 adds no web bar; n1 = 8 + Int(2.774 /
    // 2.01100 / 2 + 1) = 9.
    o = BarLayoutOptions{};
    o.WallAspectLimit = 4;
    BarLayoutMember m = Member();
    const auto l = LayOutSectionBars(30, 200, 20, 2, 250, 0, 0, 1, m, o);
    EXPECT_EQ(l.n1, 9);
    EXPECT_EQ(m.Diameter[static_cast<std::size_t>(l.k1)], 16);
    EXPECT_EQ(l.n2, 4);
    EXPECT_EQ(m.Diameter[static_cast<std::size_t>(l.k2)], 12);
    EXPECT_DOUBLE_EQ(l.dL, 12);
    EXPECT_EQ(l.Text, " 9\xF8" "16+ 4\xF8" "12 (web) ");
}

}  // namespace

// The tie area the shear step asks for bounds a column's bar spacing by
// 0.15 / demand. A 50 x 60 column, 2 cm² on each face, 14 mm bars
// (a = 1.53967), least ratio 0.01 (30 cm²).
TEST(SectionBarLayoutBranches, TheTieAreaDemandLowersTheColumnSpacing) {
    const struct {
        const char* name;
        double demand;
        std::int32_t n1, n2;
        const char* text;
    } rows[] = {
        // 0.15 / 0.01 = 15 < 25, so S = 15 (T = 20 leaves it). Corners:
        // lo = max(2, Int(50 / 15) + 1 = 4), 4 x a > 2: 4. No web demand:
        // i = round(54 / 15) - 1 = 3 > Int(60 / 40), so 3. 2 x 7 x a = 21.56
        // < 30: D = 8.445, s1 = 12.5, s2 = 20, m = Int((5.485 + 1) / 2) = 3,
        // n2 = 3 + Int(3 x 20 / 32.5) = 4; 24.63 < 30, D = 5.365,
        // n1 = 4 + Int(5.365 / a / 2 + 1) = 6.
        {"demand 0.01", 0.01, 6, 4, " 6\xF8" "14+ 4\xF8" "14 (web) "},
        // 0.15 / 0.005 = 30 is not below 25: S = 20 by the ties. Corners
        // Int(50 / 20) + 1 = 3; i = round(54 / 20) - 1 = 2; 15.40 < 30:
        // D = 14.60, s1 = 16.67, s2 = 30, m = Int((9.485 + 1) / 2) = 5,
        // n2 = 2 + Int(5 x 30 / 46.67) = 5; 24.63 < 30, n1 = 3 + 2 = 5.
        {"demand 0.005", 0.005, 5, 5, " 5\xF8" "14+ 5\xF8" "14 (web) "},
        {"no demand", 0, 5, 5, " 5\xF8" "14+ 5\xF8" "14 (web) "},
    };
    for (const auto& r : rows) {
        BarLayoutMember m = Member();
        m.TieAreaDemand = static_cast<float>(r.demand);  // a single in the member's record
        const auto l = LayOutSectionBars(50, 60, 2, 2, 250, -1, 0, 1, m, BarLayoutOptions{});
        EXPECT_EQ(l.n1, r.n1) << r.name;
        EXPECT_EQ(m.Diameter[static_cast<std::size_t>(l.k1)], 14) << r.name;
        EXPECT_EQ(l.n2, r.n2) << r.name;
        EXPECT_EQ(m.Diameter[static_cast<std::size_t>(l.k2)], 14) << r.name;
        EXPECT_EQ(l.Text, r.text) << r.name;
    }
}
