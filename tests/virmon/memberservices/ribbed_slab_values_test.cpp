// The design values of a ribbed slab: rib shear, stirrup steel and spacing,
// top plate moment and least steel, from worked numbers.

#include <gtest/gtest.h>

#include <cmath>

#include "common/helpers/materials_state.h"
#include "engineering/design/section_design_state.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/settings/code_table.h"
#include "model/settings/named_settings.h"
#include "virmon/design/slab_design.h"
#include "virmon/memberservices/ribbed_slab_values.h"

namespace virmon {
namespace {

using F = model::SlabResultRecord;
using D = model::SlabDesignRecord;

// Fixture for one slab in row 1 of the floor table. The inputs come partly from global state and
// partly from the two records held here, so each test changes a few values after SetUp and calls
// Run. The records keep their contents between two Runs of the same test.
class RibbedSlabValuesTest : public ::testing::Test {
protected:
    void SetUp() override {
        model::ResetProjectModel();
        // These globals are shared by the whole test program; the copies let TearDown hand them
        // back as they were.
        savedMaterials = common::Materials;
        savedCodes = model::CodeTables;
        savedSlab = SlabDesign.Options;
        savedCover = engineering::SectionDesign.SlabCover;
        auto& m = common::Materials;
        m.DesignMethod = 1;
        m.DesignCodeIndex = 0;
        m.CurrentConcreteFactor = 1.5f;
        m.SteelMaterialFactor = 1.15f;
        m.ConcreteClassStrength[3] = 250;
        m.SteelClassStrength[3] = 4200;
        m.ConcreteClassStrength[4] = 300;
        m.SteelClassStrength[4] = 5000;
        // The two class pairs differ in strength, so the steel result shows which pair was read.
        SlabDesign.Options.SlabConcreteClass = 3;
        SlabDesign.Options.SlabSteelClass = 3;
        SlabDesign.Options.PanelConcreteClass = 4;
        SlabDesign.Options.PanelSteelClass = 4;
        // The whole part is the spacing limit in cm; the digit after the point is the divisor of
        // the slab thickness, here 2.
        SlabDesign.Options.RibStirrupMaxSpacing = 25.2;
        model::CodeTables.DesignDeadFactor = 1.4f;
        model::CodeTables.DesignLiveFactor = 1.6f;
        engineering::SectionDesign.SlabCover = 2;
        model::FloorEntry& e = model::Model.FloorTable[1];
        e.Number = 1101;
        e.V2 = 32;     // h, cm
        e.V3 = 0.6f;   // g, t/m²
        e.V4 = 0.2f;   // q
        e.V7 = 12;     // rib width
        e.V8 = 50;     // rib spacing
        e.V13 = 107;   // top plate 7 cm, first pair
        // Half of the design load 1.4 · 0.6 + 1.6 · 0.2 = 1.16 t/m² goes each way: 0.58.
        result.Set(F::LoadShareX, 0.5f);
        result.Set(F::SpanX, 5.0f);
        result.Set(F::SpanY, 4.0f);
    }
    void TearDown() override {
        common::Materials = savedMaterials;
        model::CodeTables = savedCodes;
        SlabDesign.Options = savedSlab;
        engineering::SectionDesign.SlabCover = savedCover;
        model::ResetProjectModel();
    }
    // The plate steel goes in as well as out, so it is set anew here; otherwise the last result
    // would act as a given minimum.
    void Run(double plateIn = 0) {
        plate = plateIn;
        SlabDesignValues(1, result, design, shear, plate, spacing);
    }
    common::MaterialState savedMaterials;
    model::CodeTableState savedCodes;
    SlabDesignOptions savedSlab;
    double savedCover = 0;
    F result;
    D design;
    double shear = 0, plate = 0, spacing = 0;
};

// fctd = 1.106 √250 / 1.5, fyd = 4200 / 1.15, d = 30 cm.
constexpr double Fctd = 11.658263640487426, Fyd = 3652.1739130434785;

TEST_F(RibbedSlabValuesTest, ARibBelowItsCapacityTakesTheLeastSteelAndTheOptionSpacing) {
    // V = (5 · 0.58 / 2) · 10 · 50 = 725 < Vcr = kv · 0.65 · fctd · 12 · 30.
    Run();
    // Despite its name, shear holds the stirrup steel area, not the force.
    EXPECT_NEAR(shear, 30 * Fctd * 12 / Fyd, 1e-9);  // 1.149 cm²/m
    EXPECT_NEAR(shear, 1.14917, 1e-5);
    EXPECT_EQ(spacing, 25);
}

TEST_F(RibbedSlabValuesTest, ARibAboveItsCapacityTakesTheShearSteelAndTheThicknessSpacing) {
    // |M1a + M1b| = 60 t·m: V = (1.45 + 12) · 500 = 6725.
    result.Set(F::LeftMomentX(1), -40.0f);
    // Both end moments are negative and add up: 60 / 5 m = 12 t beside the load's 1.45 t.
    result.Set(F::RightMomentX(1), -20.0f);
    Run();
    const double kv = model::NamedSettingValue("ConcreteShearShare");
    const double Vcr = kv * 0.65 * Fctd * 12 * 30;
    // Guards the case: with a larger share setting the rib would fall back to the least steel and
    // the next formula would not apply.
    ASSERT_GT(6725, Vcr);
    EXPECT_NEAR(shear, (6725 - Vcr) * 100 / Fyd / 30, 1e-6);
    // p = 25.2: a divisor of 2, h / 2 = 16 < 25.
    EXPECT_EQ(spacing, 16);
    // p = 25 reads the divisor as 2 too; p = 25.4 divides by 4: 8.
    SlabDesign.Options.RibStirrupMaxSpacing = 25;
    Run();
    EXPECT_EQ(spacing, 16);
    SlabDesign.Options.RibStirrupMaxSpacing = 25.4;
    Run();
    EXPECT_EQ(spacing, 8);
    // A spacing already below h / s stays.
    SlabDesign.Options.RibStirrupMaxSpacing = 6.2;
    Run();
    EXPECT_EQ(spacing, 6);
}

// With no load share and no moments, direction 1 gives no shear, so the result can only come from
// direction 2.
TEST_F(RibbedSlabValuesTest, TheLargerOfTheTwoDirectionsGoverns) {
    // Direction 2 carries everything: V2 = (4 · 1.16 / 2 + 40 / 4) · 500.
    result.Set(F::LoadShareX, 0.0f);
    result.Set(F::LeftMomentY(1), 40.0f);
    Run();
    const double kv = model::NamedSettingValue("ConcreteShearShare");
    const double V = (4 * 1.16 / 2 + 10) * 500, Vcr = kv * 0.65 * Fctd * 12 * 30;
    EXPECT_NEAR(shear, (V - Vcr) * 100 / Fyd / 30, 1e-4);
}

TEST_F(RibbedSlabValuesTest, KindCodesGiveThePlateThicknessAndTheMaterialPair) {
    struct Case {
        std::int16_t kind;
        double plate;       // least plate steel, 0.1 · t
        bool secondPair;
    };
    // The hundreds digit picks the pair (1 or 5 and above here), the last two digits the
    // thickness. 503 means 3 cm, yet gives 0.5 and not 0.3: the thickness counts as at least 5 cm.
    const Case cases[] = {{612, 1.2, true}, {503, 0.5, true}, {120, 2.0, false}, {107, 0.7, false}};
    const double f2 = 1.106 * std::sqrt(300.0) / 1.5, fy2 = 5000 / 1.15;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        model::Model.FloorTable[1].V13 = c.kind;
        Run();
        EXPECT_NEAR(plate, c.plate, 1e-12);
        EXPECT_NEAR(shear, c.secondPair ? 30 * f2 * 12 / fy2 : 30 * Fctd * 12 / Fyd, 1e-9);
    }
    // A larger value given keeps its size.
    Run(3.0);
    // The last case left kind 107, whose least steel of 0.7 is below the given 3.0.
    EXPECT_EQ(plate, 3.0);
}

TEST_F(RibbedSlabValuesTest, ThePlateMomentIsKeptInThousandthsBelowThirty) {
    // ln = 0.38 m, pp = 1.4 · 2.5 · 0.07 + 1.6 · 0.2 = 0.565: Mp = 0.0102.
    Run();
    // 0.38² · 0.565 / 8 = 0.0102, stored as 10 thousandths.
    EXPECT_EQ(design.Get(D::TopMoment), 10);
    // ln = 10 m with q = 5 t/m²: Mp = 100 · 8.245 / 8 = 103 ≥ 30.
    design.Set(D::TopMoment, std::int16_t{77});
    // Rib spacing 1012 less the 12 cm rib leaves the clear 10 m. In thousandths, 103 would be
    // about 103000, beyond the 16-bit field, so 0 is stored.
    model::Model.FloorTable[1].V8 = 1012;
    model::Model.FloorTable[1].V4 = 5;
    Run();
    // The 77 set beforehand shows that the zero is really written, not just left over.
    EXPECT_EQ(design.Get(D::TopMoment), 0);
}

TEST_F(RibbedSlabValuesTest, AZeroSpanIsReadAsOneMetre) {
    result.Set(F::SpanX, 0.0f);
    // A moment is needed here because it is divided by the span; at 1 m it adds its full 10 t.
    result.Set(F::LeftMomentX(1), -10.0f);
    Run();
    // The replacement span is written back into the caller's record, not just used in the
    // calculation.
    EXPECT_EQ(result.Get(F::SpanX), 1.0f);
    EXPECT_TRUE(std::isfinite(shear));
    const double kv = model::NamedSettingValue("ConcreteShearShare");
    const double V = (1 * 0.58 / 2 + 10) * 500, Vcr = kv * 0.65 * Fctd * 12 * 30;
    EXPECT_NEAR(shear, (V - Vcr) * 100 / Fyd / 30, 1e-4);
}

}  // namespace
}  // namespace virmon
