// Damage zones of hinge sections at and around their limits, for both code
// families and both languages.

#include "engineering/nonlinear/damage_classification.h"

#include "nonlinear_fixture.h"

namespace engineering {
namespace {

using DamageZonesTest = testing_support::HingeSectionTest;

// Runs the beam and column damage classifiers over strains just below, at and above the zone
// limits, and compares the returned zone, 1 to 4, and the range text with the expected ones. The
// code family, material and language are shared state, so they are set before the call that
// depends on them.
struct BeamCase {
    int newCode, material;
    double strain;
    int zone;
    const char* range;
};

// Material 1 has steel of 4200 (εsu 0.08: GB above 0.032, IH above 0.024),
// material 2 of 2200 (εsu 0.12: GB above 0.048, IH above 0.036).
TEST_F(DamageZonesTest, BeamSteelStrain) {
    // With newCode 0 the limits are fixed at 0.01, 0.04 and 0.06, and a strain equal to a limit
    // stays in the lower zone. A negative strain is not taken by magnitude: -0.2 gives zone 1.
    const BeamCase cases[] = {
        {1, 1, 0.031, 3, "> 40 IH"}, {1, 1, 0.033, 4, "> 60 GB"}, {1, 1, 0.023, 2, "> 10 BH"},
        {1, 1, 0.025, 3, "> 40 IH"}, {1, 1, 0.0075, 1, "< 10 MH"}, {1, 2, 0.04, 3, "> 40 IH"},
        {1, 2, 0.047, 3, "> 40 IH"}, {1, 2, 0.049, 4, "> 60 GB"}, {0, 1, 0.01, 1, "< 10 MH"},
        {0, 1, 0.0101, 2, "> 10 BH"}, {0, 1, 0.04, 2, "> 10 BH"}, {0, 1, 0.0401, 3, "> 40 IH"},
        {0, 1, 0.06, 3, "> 40 IH"},  {0, 1, 0.0601, 4, "> 60 GB"}, {0, 1, -0.2, 1, "< 10 MH"},
    };
    for (const BeamCase& c : cases) {
        HingeSectionInputs.NewCodeFlag = c.newCode;
        // The classifier has no material argument, so the row's steel must be selected here first.
        common::SetElementMaterial(c.material);
        double strain = c.strain;
        std::string range, code;
        EXPECT_EQ(ClassifyBeamDamage(strain, range, code), c.zone) << c.newCode << " " << c.strain;
        EXPECT_EQ(range, c.range) << c.strain;
    }
}

// fy exactly 3000 takes εsu 0.12.
TEST_F(DamageZonesTest, BeamSteelOfThreeThousand) {
    HingeSectionInputs.NewCodeFlag = 1;
    common::Materials.SteelClassStrength[3] = 3000;
    common::SetElementMaterial(1);
    double strain = 0.04;  // above 0.75·0.048 = 0.036, below 0.048
    std::string range, code;
    // With εsu 0.08 the upper limit would be 0.032 and this strain would give zone 4, so 3 proves
    // the larger εsu applies.
    EXPECT_EQ(ClassifyBeamDamage(strain, range, code), 3);
}

TEST_F(DamageZonesTest, CodesInBothLanguages) {
    double strain = 0.01;
    std::string range, code;
    ClassifyBeamDamage(strain, range, code);
    EXPECT_EQ(range, "< 10 MH");
    common::Language.SpectrumCodeFlag = 1;
    ClassifyBeamDamage(strain, range, code);
    EXPECT_EQ(code, "SH");
    // SpectrumCodeFlag is still 1 here, so English wins over it for both texts.
    common::Language.EnglishFlag = 1;
    ClassifyBeamDamage(strain, range, code);
    EXPECT_EQ(range, "< 10 IO");
    EXPECT_EQ(code, "IO");
}

struct ColumnCase {
    int newCode;
    double strain, confinement;
    float factor;
    int zone;
    const char* range;
};

TEST_F(DamageZonesTest, ColumnConcreteStrain) {
    // The factor scales the limits but not the text: 0.0014 exceeds 0.0013125 yet reads "> 13.5
    // IH".
    const ColumnCase cases[] = {
        // confinement 0: εcu 0.0035; factor 0.5: BH above 0.00125.
        {1, 0.00125, 0, 0.5f, 1, "< 3.5 MH"},
        {1, 0.0013, 0, 0.5f, 2, "> 2.5 BH"},
        {1, 0.0014, 0, 0.5f, 3, "> 13.5 IH"},  // above 0.75·0.0035·0.5
        {1, 0.0018, 0, 0.5f, 4, "> 18 GB"},
        // confinement 1: 0.0435 cut to 0.018.
        {1, 0.0134, 1, 1.0f, 2, "> 2.5 BH"},
        {1, 0.0136, 1, 1.0f, 3, "> 13.5 IH"},
        {1, 0.0181, 1, 1.0f, 4, "> 18 GB"},
        // older codes ignore the factor and the confinement.
        {0, 0.004, 1, 0.5f, 2, "> 3.5 BH"},
        {0, 0.0035, 1, 0.5f, 1, "< 3.5 MH"},
        {0, 0.0135, 0, 1.0f, 2, "> 3.5 BH"},
        {0, 0.0136, 0, 1.0f, 3, "> 13.5 IH"},
        {0, 0.018, 0, 1.0f, 3, "> 13.5 IH"},
        {0, 0.0181, 0, 1.0f, 4, "> 18 GB"},
    };
    for (const ColumnCase& c : cases) {
        HingeSectionInputs.NewCodeFlag = c.newCode;
        std::string range, code;
        float factor = c.factor;
        // The third argument is 1.0 for every row, so these cases do not show its effect.
        EXPECT_EQ(ClassifyColumnDamage(c.strain, c.confinement, 1.0, range, code, factor), c.zone)
            << c.newCode << " " << c.strain;
        EXPECT_EQ(range, c.range) << c.strain;
    }
}

}  // namespace
}  // namespace engineering
