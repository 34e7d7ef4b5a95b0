#include "engineering/design/section_bar_layout.h"

#include <gtest/gtest.h>

#include "column_bar_group.h"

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

TEST(SectionBarLayout, Table) {
    struct Row {
        const char* name;
        double b, h, A1, A2, spacing;
        std::int32_t wall, mode, steelClass;
        double wallAspect, minWebBar, tieLegFactor;
        std::int32_t n1, d1, n2, d2;
        const char* text;
    };
    // Bars of 14 mm carry 1.54 cm² each; S = 20 cm from the 8 mm tie.
    const Row rows[] = {
        {"30 x 30, no web demand: one middle bar", 30, 30, 3, 3, 250, -1, 1, 3, 7, 10, 25, 3, 14, 1, 14, " 3\xF8" "14"},
        {"larger demand goes to the corner faces", 30, 30, 5, 3, 250, -1, 1, 3, 7, 10, 25, 4, 14, 1, 14, " 4\xF8" "14"},
        {"long face web bars", 30, 60, 8, 4, 250, -1, 1, 3, 7, 10, 25, 3, 14, 4, 14,
         " 3\xF8" "14+ 4\xF8" "14 (web) "},
        {"wall by aspect 4: end zones of 50 cm", 25, 150, 1, 2, 250, 0, 1, 3, 4, 10, 25, 8, 14, 2, 10,
         " 8\xF8" "14+ 2\xF8" "10 (web) "},
        {"steel class 9 wall: 10 mm web bars", 25, 150, 1, 2, 250, 0, 1, 9, 4, 12, 25, 8, 14, 2, 10,
         " 8\xF8" "14+ 2\xF8" "10 (web) "},
        {"same wall, 12 mm smallest web bar", 25, 150, 1, 2, 250, 0, 1, 3, 4, 12, 25, 8, 14, 2, 12,
         " 8\xF8" "14+ 2\xF8" "12 (web) "},
        {"panel between columns: no end zones", 25, 300, 0, 5, 250, 1, 2, 3, 7, 10, 25, 8, 10, -1, -1, nullptr},
        // 45 cm side: Int(45 / 40) = 1 middle bar, then the 1 % minimum adds a corner bar.
        {"45 cm side topped up to the minimum", 30, 45, 0, 2, 250, -1, 1, 3, 7, 10, 25, 4, 14, 1, 14,
         " 4\xF8" "14+ 1\xF8" "14 (web) "},
    };
    for (const Row& r : rows) {
        BarLayoutMember m = Member();
        m.SteelClass = r.steelClass;
        BarLayoutOptions o;
        o.WallAspectLimit = r.wallAspect;
        o.MinWebBarDiameter = r.minWebBar;
        o.TieLegSpacingFactor = r.tieLegFactor;
        const auto l = LayOutSectionBars(r.b, r.h, r.A1, r.A2, r.spacing, r.wall, 0, r.mode, m, o);
        EXPECT_EQ(l.n1, r.n1) << r.name;
        EXPECT_EQ(m.Diameter[static_cast<std::size_t>(l.k1)], r.d1) << r.name;
        if (r.n2 >= 0) {
            EXPECT_EQ(l.n2, r.n2) << r.name;
            EXPECT_EQ(m.Diameter[static_cast<std::size_t>(l.k2)], r.d2) << r.name;
        }
        if (r.text != nullptr) {
            EXPECT_EQ(l.Text, r.text) << r.name;
        }
    }
}

TEST(SectionBarLayout, SpacingZeroIsThirtyCentimetres) {
    // With a 32 cm leg spacing limit: two corner bars per face at 30 cm,
    // three at 25 cm (26 cm between the outer bars).
    BarLayoutOptions o;
    o.TieLegSpacingFactor = 40;
    o.ColumnMinSteelRatio = 0.005;
    EXPECT_EQ(LayOutSectionBars(30, 30, 1, 1, 0, -1, 0, 1, Member(), o).n1, 2);
    EXPECT_EQ(LayOutSectionBars(30, 30, 1, 1, 250, -1, 0, 1, Member(), o).n1, 3);
}

TEST(SectionBarLayout, SidesAreExchangedWithTheirDemands) {
    // 60 x 30 is laid out as 30 x 60 with the demands exchanged: the same bars.
    const auto a = LayOutSectionBars(30, 60, 8, 4, 250, -1, 0, 1, Member(), BarLayoutOptions{});
    const auto b = LayOutSectionBars(60, 30, 4, 8, 250, -1, 0, 1, Member(), BarLayoutOptions{});
    EXPECT_EQ(b.b, 30);
    EXPECT_EQ(b.h, 60);
    EXPECT_EQ(a.Text, b.Text);
    EXPECT_EQ(a.n2, b.n2);
}

TEST(SectionBarLayout, DemandBeyondTheGroupGivesTheLargestBar) {
    const auto l = LayOutSectionBars(30, 30, 1, 500, 250, -1, 0, 1, Member(), BarLayoutOptions{});
    // The largest bar with the count after the last one tried (50 per face).
    EXPECT_EQ(l.k1, 13);
    EXPECT_EQ(l.n1, 51);
}

TEST(SectionBarLayout, AGroupWithoutDiametersGivesNoWebCount) {
    // A library whose group holds no diameters (not loaded, or emptied): the
    // web bars get no count, and the minimum step divides by no count.
    BarLayoutMember m = Member();
    m.Diameter = {};
    for (const double h : {30.0, 60.0, 150.0}) {
        const auto l = LayOutSectionBars(30, h, 8, 4, 250, -1, 0, 1, m, BarLayoutOptions{});
        EXPECT_GE(l.n2, 0) << h;
        EXPECT_LT(l.n2, 1000) << h;
    }
}

TEST(SectionBarLayout, CriticalHeightOnlyForOwnRecord) {
    BarLayoutMember m = Member();
    BarLayoutOptions o;
    o.WallAspectLimit = 4;
    const auto outside = LayOutSectionBars(25, 400, 1, 2, 250, 0, 0, 1, m, o);
    m.WithinCriticalHeight = true;
    const auto inside = LayOutSectionBars(25, 400, 1, 2, 250, 0, 0, 1, m, o);
    // End zone 50 cm outside, 80 cm inside: more end bars.
    EXPECT_GT(inside.n1, outside.n1);
}

}  // namespace
