#include "virmon/design/slab_crack_width.h"

#include <gtest/gtest.h>

#include "common/helpers/materials_state.h"
#include "engineering/design/section_design_state.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/settings/options_file.h"
#include "virmon/design/slab_design.h"
#include "virmon/design/slab_links.h"

namespace virmon::test {
namespace {

using D = model::SlabDesignRecord;
using F = model::SlabResultRecord;

// Slab 1: solid, 12 cm, two-way; cover 2, crack limit 0.15 mm; largest
// spacing 20 cm or 1.5 x the thickness; slab bars 8, 10, 12; steel class 4
// (4200) with gs 1.15.
class SlabCrackWidthTest : public ::testing::Test {
protected:
    void SetUp() override {
        model::Model = model::ProjectModel{};
        model::Options = model::OptionsState{};
        model::BarLibraries = model::BarLibraryState{};
        common::Materials = common::MaterialState{};
        SlabDesign = SlabDesignState{};
        SlabLinks = SlabLinkState{};
        model::Options.Value[6][2] = 0.15;
        engineering::SectionDesign = engineering::SectionDesignState{};
        engineering::SectionDesign.SlabCover = 2;
        SlabDesign.Options.MaxSlabBarSpacing = 20;
        SlabDesign.Options.MaxSpacingFactor = 1.5;
        auto& bars = model::BarLibraries;
        bars.BarTable[1][1] = 8;
        bars.BarTable[1][2] = 10;
        bars.BarTable[1][3] = 12;
        bars.BarGroupCount[1] = 3;
        auto& m = common::Materials;
        m.SteelClassStrength[4] = 4200;
        m.SteelClassStrength[1] = 3000;
        m.SteelClassStrength[2] = 3500;
        m.BeamColumnSteelClass = 4;
        m.CurrentSteelFactor = 1.15f;
        model::FloorEntry& f = model::Model.FloorTable[1];
        f.Number = 1001;
        f.V2 = 12;
        model::Model.FloorCount = 1;
        // Both directions carried and loaded at both ends: cases 0.
        F& r = SlabDesign.Work.Result;
        for (int k = 1; k <= 4; ++k) r.Set(F::EdgeSupportMember(k), 5);
        D& d = SlabDesign.Work.Design;
        for (auto m2 : {D::MxLeft, D::MxRight, D::MyLeft, D::MyRight}) d.Set(m2, 1.0f);
    }
};

TEST_F(SlabCrackWidthTest, RibbedTestByKindAndSystemCodes) {
    struct Case {
        int kind, system, second, ribWidth, ribSpacing;
        int expected;
    };
    const Case cases[] = {
        {0, 99, 99, 10, 50, 0},    // both codes below 100
        {0, 150, 0, 10, 50, 1},
        {0, 0, 100, 10, 50, 1},
        {0, 150, 0, 0, 50, 0},     // rib width not set
        {2, 300, 500, 10, 50, 0},  // system 3 never
        {2, 400, 99, 10, 50, 0},   // system 4 needs the second code
        {2, 400, 100, 10, 50, 1},
        {2, 100, 0, 10, 50, 1},
        {2, 200, 0, 10, 50, 1},
        {1, 150, 150, 10, 50, 0},  // other kinds never
        {3, 150, 150, 10, 50, 0},
        {4, 150, 150, 10, 50, 0},
    };
    for (const Case& c : cases) {
        model::FloorEntry& f = model::Model.FloorTable[1];
        f.V25 = static_cast<std::uint8_t>(c.kind);
        f.V30 = c.system;
        f.V13 = static_cast<std::int16_t>(c.second);
        f.V7 = static_cast<std::int16_t>(c.ribWidth);
        f.V8 = static_cast<std::int16_t>(c.ribSpacing);
        EXPECT_EQ(IsRibbedSlab(1), c.expected) << c.kind << ' ' << c.system << ' ' << c.second;
    }
}

TEST_F(SlabCrackWidthTest, CrackWidthFormulaAndItsTwoRules) {
    // 10 mm at 15 cm, cover 2: t = 6, A = 90; 1.3e-5 (180)^0.333 x 0.7 x 4200 / 1.15.
    EXPECT_NEAR(CrackWidthOf(10, 15, 1, 5.24, 5.0, 2, 4200, 1.15), 0.18733, 1e-5);
    struct Case {
        double fyk, As, Areq;
        double factor;  // against the plain width
    };
    const Case cases[] = {
        {3000, 5.0, 5.0, 1.7},          // weaker steel
        {3500, 5.0, 5.0, 1.0},          // 3500 is not weaker
        {4200, 6.05, 5.0, 1 / 1.2},     // 1.21 x the need
        {4200, 6.0, 5.0, 1.0},          // exactly 1.2 x the need
        {3000, 6.05, 5.0, 1.7 / 1.2},
    };
    for (const Case& c : cases) {
        const double plain = CrackWidthOf(10, 15, 1, 5.0, 5.0, 2, 3500, 1.15) * c.fyk / 3500;
        EXPECT_NEAR(CrackWidthOf(10, 15, 1, c.As, c.Areq, 2, c.fyk, 1.15), plain * c.factor, 1e-9)
            << c.fyk << ' ' << c.As;
    }
    // Bent bars halve the area per bar group.
    EXPECT_LT(CrackWidthOf(10, 15, 2, 5.0, 5.0, 2, 4200, 1.15), CrackWidthOf(10, 15, 1, 5.0, 5.0, 2, 4200, 1.15));
}

TEST_F(SlabCrackWidthTest, SlabCrackWidthIsTheLargerDirectionAndOffWhenExcluded) {
    D& d = SlabDesign.Work.Design;
    d.Set(D::XStraightCode, std::int16_t{10});
    d.Set(D::XStraightSpacing, std::int16_t{15});
    d.Set(D::AsxSpan, 5.0f);
    d.Set(D::YStraightCode, std::int16_t{8});
    d.Set(D::YStraightSpacing, std::int16_t{20});
    d.Set(D::AsySpan, 2.4f);
    EXPECT_NEAR(SlabCrackWidth(1), 0.20385, 1e-4);  // Y: 8 at 20
    // Y's bent bars count at the Y straight spacing, not at their own (0
    // here): twice the area, above 1.2 x the need, so 0.1618 / 1.2.
    d.Set(D::XStraightCode, std::int16_t{0});
    d.Set(D::YBentDiameter, std::int16_t{8});
    d.Set(D::YBentSpacing, std::int16_t{0});
    EXPECT_NEAR(SlabCrackWidth(1), 0.13486, 1e-4);
    d.Set(D::YBentDiameter, std::int16_t{0});
    d.Set(D::XStraightCode, std::int16_t{10});

    // Limit off (a stored 0 is read as -0.4).
    model::Options.Value[6][2] = -0.4;
    EXPECT_EQ(SlabCrackWidth(1), 0.0f);
    model::Options.Value[6][2] = 0.15;
    // X case 3 (first end free) and Y case 6: neither direction takes part.
    d.Set(D::MxLeft, 0.0f);
    SlabDesign.Work.Result.Set(F::EdgeSupportMember(1), 0);
    d.Set(D::MyLeft, -1.0f);
    d.Set(D::MyRight, -1.0f);
    EXPECT_EQ(SlabCrackWidth(1), 0.0f);
    SetUp();
    d.Set(D::XStraightCode, std::int16_t{10});
    d.Set(D::XStraightSpacing, std::int16_t{15});
    // A slab of a group with an open edge is not checked.
    SlabLinks.Slabs[1].GroupNumber = 1;
    SlabLinks.Slabs[1].Support[EdgeY2] = 0;
    EXPECT_EQ(SlabCrackWidth(1), 0.0f);
    SlabLinks.Slabs[1] = SlabLinkEntry{};
    // The mesh steel class of line 35.
    model::Options.Value[35][3] = 5000;
    model::Options.Value[35][4] = 1;
    common::Materials.BeamColumnSteelClass = 5;
    EXPECT_EQ(SlabCrackWidth(1), 0.0f);
}

// A welded mesh stored in the X straight bars as a packed code: one 8 mm
// wire (1080) at 20 cm gives 2.5137 cm²/m, not the area of a 1080 mm bar,
// so 1.2 × 2.3 cm²/m is not below it and the width is not divided by 1.2:
// t = 2·2 + 1080/10 + 1 = 113, A = 20 · 113 = 2260, w = 1.3e-5 (4520)^0.333
// × 0.7 × 4200 / 1.15 = 0.54797 mm.
TEST_F(SlabCrackWidthTest, APackedMeshCodeCountsItsWiresArea) {
    D& d = SlabDesign.Work.Design;
    d.Set(D::XStraightCode, std::int16_t{1080});
    d.Set(D::XStraightSpacing, std::int16_t{20});
    d.Set(D::AsxSpan, 2.3f);
    EXPECT_NEAR(SlabCrackWidth(1), 0.54797, 1e-4);
}

TEST_F(SlabCrackWidthTest, LimitKeepsTheBarAndClosesTheSpacingOfTheWorkedCase) {
    // 8 at 20 for 2.4 cm2/m gives 0.204 mm. At 10 cm the 8 mm bar passes;
    // the spacing restarts at 18 (1.5 x 12) and closes to 15 (0.154 -> 0.15).
    D& d = SlabDesign.Work.Design;
    d.Set(D::XStraightCode, std::int16_t{8});
    d.Set(D::XStraightSpacing, std::int16_t{20});
    d.Set(D::AsxSpan, 2.4f);
    LimitSlabCrackWidth(1, 1);
    EXPECT_EQ(d.Get(D::XStraightCode), 8);
    EXPECT_EQ(d.Get(D::XStraightSpacing), 15);
    EXPECT_EQ(d.Get(D::XBentDiameter), 0);
    EXPECT_EQ(d.Get(D::XBentSpacing), 0);
}

TEST_F(SlabCrackWidthTest, LimitLeavesPassingBarsAndNeverDividesByAZeroNeed) {
    D& d = SlabDesign.Work.Design;
    d.Set(D::YStraightCode, std::int16_t{8});
    d.Set(D::YStraightSpacing, std::int16_t{10});
    d.Set(D::AsySpan, 2.0f);
    LimitSlabCrackWidth(1, 2);
    EXPECT_EQ(d.Get(D::YStraightSpacing), 10);
    // A zero requirement is taken as 1 cm2/m. A limit no bar meets ends on
    // the largest bar; its spacing restarts at 2 x 18 (bent bars) and the
    // loop takes it down by 20 at most.
    model::Options.Value[6][2] = 0.01;
    d.Set(D::YStraightCode, std::int16_t{8});
    d.Set(D::YStraightSpacing, std::int16_t{20});
    d.Set(D::YBentDiameter, std::int16_t{8});
    d.Set(D::YBentSpacing, std::int16_t{40});
    d.Set(D::AsySpan, 0.0f);
    LimitSlabCrackWidth(1, 2);
    EXPECT_EQ(d.Get(D::YStraightCode), 12);
    EXPECT_EQ(d.Get(D::YStraightSpacing), 16);
    EXPECT_EQ(d.Get(D::YBentDiameter), 12);
    EXPECT_EQ(d.Get(D::YBentSpacing), 16);
}

}  // namespace
}  // namespace virmon::test
