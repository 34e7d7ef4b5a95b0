// The tie legs of a column in its two directions: the legs the largest leg
// distance needs, then the tie layout of the column's reinforcement record,
// as a table of cases; a wall column keeps the caller's counts.

#include <gtest/gtest.h>

#include "../slab_beam/slab_beam_fixture.h"
#include "dralip/chapters/member_checks/column_tie_legs.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/passes/member_preparation.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"

namespace dralip::test {
namespace {

// The first column row, given back as it was after each test.
class ColumnTieLegs : public testing::Test {
protected:
    void SetUp() override { kept = model::Model.ColumnTable[1]; }
    void TearDown() override { model::Model.ColumnTable[1] = kept; }
    model::ColumnEntry kept;
};

using VR = model::VerticalRebarRecord;
using member_checks::TieLegOptions;

struct Layout {
    std::int16_t mode = 1, code = 0, extra1 = 0, extra2 = 0, diameter = 8;
    std::int8_t side = 0;
};

VR Bars(const Layout& l) {
    VR r;
    r.Set(VR::TiePattern, l.mode);
    r.Set(VR::TieLegCode, l.code);
    r.Set(VR::ExtraLegsX, l.extra1);
    r.Set(VR::ExtraLegsY, l.extra2);
    r.Set(VR::TieDiameter, l.diameter);
    r.Set(VR::LayoutSide, l.side);
    return r;
}

TEST_F(ColumnTieLegs, TheCasesOfTheRule) {
    struct Case {
        const char* what;
        std::int16_t size1, size2;
        Layout layout;
        std::int32_t legs1, legs2;
    };
    // Cover 3 cm, leg distance 25 cm, ties ø8 with the factor 40: 8·40/10 = 32,
    // so s stays 25.
    const Case cases[] = {
        {"30 x 60: floor(57/25) + 2 and floor(27/25) + 2", 30, 60, {}, 4, 3},
        {"a side below the leg distance gives 2", 20, 60, {}, 4, 2},
        {"rhombic ties, no extra legs: 3 and 3", 30, 60, {3, 0, 0, 0}, 3, 3},
        {"rhombic ties with extra legs", 30, 60, {3, 0, 2, 1}, 5, 4},
        {"cross ties 21, second size larger: B 2, A 1", 30, 60, {2, 21, 0, 0}, 4, 6},
        {"cross ties 21, first size larger: A 2, B 1", 60, 30, {2, 21, 0, 0}, 6, 4},
        {"cross ties 21 on a square, side code 1: A 2, B 1", 40, 40, {2, 21, 0, 0, 8, 1}, 6, 4},
        {"cross ties 21 on a square without a side code: none", 40, 40, {2, 21, 0, 0}, 3, 3},
        {"extra legs of mode 0", 30, 60, {0, 0, 4, 0}, 6, 3},
        {"another mode changes nothing", 30, 60, {5, 21, 4, 4}, 4, 3},
    };
    TieLegOptions o;
    o.MaxLegSpacing = 25;
    o.TieSpacingFactor = 40;
    o.Cover = 3;
    for (const Case& c : cases) {
        model::Model.ColumnTable[1].SizeX = c.size1;
        model::Model.ColumnTable[1].SizeY = c.size2;
        std::int32_t legs1 = 0, legs2 = 0;
        member_checks::ColumnTieLegs(1, Bars(c.layout), o, legs1, legs2);
        EXPECT_EQ(legs1, c.legs1) << c.what;
        EXPECT_EQ(legs2, c.legs2) << c.what;
    }
}

// The tie diameter cuts the leg distance (ø10 × 20 / 10 = 20 cm < 25); a
// tie of 0 mm is taken as 8 mm (8 × 20 / 10 = 16 cm).
TEST_F(ColumnTieLegs, TheTieDiameterCutsTheLegDistance) {
    TieLegOptions o;
    o.MaxLegSpacing = 25;
    o.TieSpacingFactor = 20;
    o.Cover = 3;
    model::Model.ColumnTable[1].SizeX = 30;
    model::Model.ColumnTable[1].SizeY = 60;
    std::int32_t legs1 = 0, legs2 = 0;
    member_checks::ColumnTieLegs(1, Bars({1, 0, 0, 0, 10}), o, legs1, legs2);
    EXPECT_EQ(legs1, 57 / 20 + 2);
    EXPECT_EQ(legs2, 27 / 20 + 2);
    member_checks::ColumnTieLegs(1, Bars({1, 0, 0, 0, 0}), o, legs1, legs2);
    EXPECT_EQ(legs1, 57 / 16 + 2);
    EXPECT_EQ(legs2, 27 / 16 + 2);
}

// A zero leg distance gives two legs and never divides.
TEST_F(ColumnTieLegs, AZeroLegDistance) {
    TieLegOptions o;
    o.MaxLegSpacing = 25;
    o.TieSpacingFactor = 0;
    o.Cover = 3;
    model::Model.ColumnTable[1].SizeX = 30;
    model::Model.ColumnTable[1].SizeY = 60;
    std::int32_t legs1 = 7, legs2 = 9;
    member_checks::ColumnTieLegs(1, Bars({}), o, legs1, legs2);
    EXPECT_EQ(legs1, 2);
    EXPECT_EQ(legs2, 2);
}

// A wall modelled as a column is the one its ".COL" record marks with a wall
// direction, whatever its size: it keeps the counts it was given, while a
// long column without the mark gets its legs counted.
class ColumnTieLegsOnDemo : public SlabBeamFixture {};

TEST_F(ColumnTieLegsOnDemo, TheWallMarkOfTheRecordKeepsTheCounts) {
    TieLegOptions o;
    o.MaxLegSpacing = 25;
    o.TieSpacingFactor = 40;
    o.Cover = 3;
    model::Model.ColumnTable[1].SizeX = 30;
    model::Model.ColumnTable[1].SizeY = 250;
    struct Case {
        std::int16_t mark;
        std::int32_t legs1, legs2;
    };
    // Unmarked: floor((250 − 6 + 3)/25) + 2 = 11 and floor(27/25) + 2 = 3.
    for (const Case c : {Case{0, 11, 3}, Case{1, 7, 9}, Case{2, 7, 9}, Case{3, 7, 9}}) {
        model::PreparedMembers.Columns[1].WallDirection = c.mark;
        std::int32_t legs1 = 7, legs2 = 9;
        member_checks::ColumnTieLegs(1, Bars({}), o, legs1, legs2);
        EXPECT_EQ(legs1, c.legs1) << c.mark;
        EXPECT_EQ(legs2, c.legs2) << c.mark;
    }
    // A marked column of ordinary size keeps the counts too.
    model::Model.ColumnTable[1].SizeY = 60;
    std::int32_t legs1 = 7, legs2 = 9;
    member_checks::ColumnTieLegs(1, Bars({}), o, legs1, legs2);
    EXPECT_EQ(legs1, 7);
    EXPECT_EQ(legs2, 9);
}

// The options come from the options file: cover 12.1, factor 12.8 and the
// largest leg distance 22.1, a value below 25 read as 25 (30 stays 30, 20
// and 0 give 25). A 30 × 80 column under 22.1 = 30 with cover 3 and ties
// ø8 at the factor 40 (s = min(30, 32) = 30): ⌊(80 − 6 + 3)/30⌋ + 2 = 4 and
// ⌊(30 − 6 + 3)/30⌋ + 2 = 2 legs; under 25: ⌊77/25⌋ + 2 = 5 and ⌊27/25⌋ + 2 = 3.
TEST_F(ColumnTieLegs, TheOptionsOfTheProject) {
    const double cover = model::Options.Value[12][1], factor = model::Options.Value[12][8], spacing = model::Options.Value[22][1];
    model::Options.Value[12][1] = 3.5;
    model::Options.Value[12][8] = 15;
    const struct {
        double option, spacing;
        std::int32_t legs1, legs2;
    } cases[] = {{30, 30, 4, 2}, {20, 25, 5, 3}, {0, 25, 5, 3}};
    for (const auto& c : cases) {
        model::Options.Value[22][1] = c.option;
        TieLegOptions o = member_checks::LoadTieLegOptions();
        EXPECT_EQ(o.Cover, 3.5) << c.option;
        EXPECT_EQ(o.TieSpacingFactor, 15) << c.option;
        EXPECT_EQ(o.MaxLegSpacing, c.spacing) << c.option;
        o.Cover = 3;
        o.TieSpacingFactor = 40;
        model::Model.ColumnTable[1].SizeX = 30;
        model::Model.ColumnTable[1].SizeY = 80;
        std::int32_t legs1 = 0, legs2 = 0;
        member_checks::ColumnTieLegs(1, Bars({}), o, legs1, legs2);
        EXPECT_EQ(legs1, c.legs1) << c.option;
        EXPECT_EQ(legs2, c.legs2) << c.option;
    }
    model::Options.Value[12][1] = cover;
    model::Options.Value[12][8] = factor;
    model::Options.Value[22][1] = spacing;
}

}  // namespace
}  // namespace dralip::test
