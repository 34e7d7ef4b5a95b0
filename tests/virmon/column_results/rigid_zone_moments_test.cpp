// Design moments at the rigid-zone face: the face moment of one load case,
// the decoding of the combination codes, the factors and the texts.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "common/helpers/language_state.h"
#include "common/helpers/number_text_state.h"
#include "model/results/records.h"
#include "virmon/column_results/rigid_zone_moments.h"

using model::VerticalMemberRecord;
using model::VerticalRebarRecord;
using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;

namespace {

// Holds one member record and one rebar record for each test. Both are passed to the code under
// test by reference, so a zone that a call clears stays cleared for the next call in the same
// test.
class RigidZoneTest : public testing::Test {
protected:
    // The factors, texts, language and number format are globals that outlive a test, so they are
    // put back to their defaults here. The English flag is set because the expected texts are the
    // English ones.
    void SetUp() override {
        virmon::ColumnFactors = virmon::ColumnDesignFactors{};
        virmon::RigidZoneTexts = virmon::RigidZoneTextState{};
        common::Language = common::LanguageState{};
        common::Language.EnglishFlag = 1;
        common::NumberText = common::NumberTextState{};
    }
    // Stores the code under the given design case and returns the resulting moment. The start
    // value -99 makes a call that never writes its result show up as a wrong moment.
    double Run(int designCase, std::int32_t code, std::string& text, float memberR = 0) {
        bars.Set(VR::DesignCombinationCode(designCase), code);
        double m = -99;
        virmon::RigidZoneMoments(col, bars, designCase, m, text, memberR, 0);
        return m;
    }
    VerticalMemberRecord col;
    VerticalRebarRecord bars;
};

TEST_F(RigidZoneTest, FaceMomentOfOneLoadCase) {
    struct Case {
        float M, V;
        std::int16_t zone;
        float expected;
    };
    // The zone is in cm and the shear takes its share off the size of the moment, whatever the
    // signs: 10 - 4 x 0.5 = 8, and -10 gives -8. Once shear times zone reaches 0.8 x |M| nothing
    // is taken off: 16 x 0.5 = 8 equals 0.8 x 10, so the moment stays 10 and does not drop to 2.
    for (const Case c : {Case{10, 4, 50, 8}, Case{-10, 4, 50, -8}, Case{10, -4, 50, 8}, Case{10, 20, 50, 10},
                         Case{10, 16, 50, 10}, Case{0, 4, 50, 0}}) {
        col.Set(VM::TopMomentX, 3, c.M);
        col.Set(VM::ShearX, 3, c.V);
        col.Set(VM::RigidZoneX, c.zone);
        EXPECT_FLOAT_EQ(virmon::column_results::RigidZoneMomentX(col, 3), c.expected) << c.M << " " << c.V;
        col.Set(VM::TopMomentY, 3, c.M);
        col.Set(VM::ShearY, 3, c.V);
        col.Set(VM::RigidZoneY, c.zone);
        EXPECT_FLOAT_EQ(virmon::column_results::RigidZoneMomentY(col, 3), c.expected);
    }
}

TEST_F(RigidZoneTest, DeadLoadAtTheTopWithTheDefaultFactor) {
    col.Set(VM::TopMomentX, 1, 10.0f);
    col.Set(VM::ShearX, 1, 4.0f);
    col.Set(VM::RigidZoneX, std::int16_t{50});
    // The Y zone has to pass the 0.8 limit too for Ay to be printed as 0.3m: 1 x 0.3 = 0.3 is far
    // below 0.8 x 10 = 8.
    col.Set(VM::RigidZoneY, std::int16_t{30});
    col.Set(VM::TopMomentY, 1, 10.0f);
    col.Set(VM::ShearY, 1, 1.0f);
    std::string text;
    // Bit 0 of the code picks the top moment, and design case 3 works in X: the face moment is 10
    // - 4 x 0.5 = 8, times 1.4 gives 11.2.
    EXPECT_NEAR(Run(3, 1, text), 1.4 * 8, 1e-5);
    EXPECT_EQ(text, "Combination: top > 1.4 × G(1) ");
    EXPECT_EQ(virmon::RigidZoneTexts.DesignMomentText,
              "Md = Mu - T × A ,  Ax=0.5m ,  Ay=0.3m  Rigid zone \r top > 1.4 × G(1) ");
    EXPECT_EQ(virmon::RigidZoneTexts.MdxFormulaText, "Mdx=1.4×(10.0-4.0×0.5)");
}

TEST_F(RigidZoneTest, DeadLoadAtTheBottomHasNoZoneLine) {
    col.Set(VM::BottomMomentY, 1, -6.0f);
    std::string text;
    // With bit 0 clear the bottom moment is taken, and its sign is carried through: 1.4 x -6 =
    // -8.4.
    EXPECT_NEAR(Run(1, 0, text), 1.4 * -6, 1e-5);
    EXPECT_EQ(virmon::RigidZoneTexts.DesignMomentText, " bot > 1.4 × G(1) ");
}

TEST_F(RigidZoneTest, ZoneTooLongForTheDeadLoadIsCleared) {
    // Equal to 0.8 x |M|: kept (and the face moment is the unreduced moment).
    col.Set(VM::TopMomentX, 1, 10.0f);
    col.Set(VM::ShearX, 1, 16.0f);
    col.Set(VM::RigidZoneX, std::int16_t{50});
    std::string text;
    Run(3, 1, text);
    EXPECT_EQ(col.Get(VM::RigidZoneX), 50);
    // Just over the limit: 16.5 x 0.5 = 8.25 against 0.8 x 10 = 8. The zone is set to 0 in the
    // member record itself, not only left out of this moment.
    col.Set(VM::ShearX, 1, 16.5f);
    Run(3, 1, text);
    EXPECT_EQ(col.Get(VM::RigidZoneX), 0);
}

TEST_F(RigidZoneTest, UserCombinationAndNegativeEarthquake) {
    virmon::ColumnFactors.UserCombinationCount = 3;
    // The first index is the user combination, the second the load case: 0.9 on dead load G(1),
    // 0.5 on live load Q(2).
    virmon::ColumnFactors.CombinationFactors[3][1] = 0.9f;
    virmon::ColumnFactors.CombinationFactors[3][2] = 0.5f;
    col.Set(VM::BottomMomentY, 1, 10.0f);
    col.Set(VM::BottomMomentY, 2, 4.0f);
    col.Set(VM::BottomMomentY, 9, 20.0f);
    std::string text;
    // The user combination number sits from bit 23 up, bit 9 brings in earthquake case 9 and bit 2
    // load case 2. The sum is 9 + 2 - 20 = -9.
    const std::int32_t code = 3 * (1 << 23) + (1 << 9) + (1 << 2) + 2;
    EXPECT_NEAR(Run(2, code, text), 0.9 * 10 + 0.5 * 4 - 20, 1e-5);
    EXPECT_EQ(text, "Combination: bot > 0.9 × G(1) + 0.5 × Q(2) - E(9) ");
    // A user combination past the table counts as none: case 2 with an earthquake takes 1 and 1.
    virmon::ColumnFactors.UserCombinationCount = 2;
    EXPECT_NEAR(Run(2, code, text), 10 + 4 - 20, 1e-5);
}

TEST_F(RigidZoneTest, FlatSlabEarthquakeFollowsTheSumSoFar) {
    col.Set(VM::BottomMomentY, 16, -7.0f);
    std::string text;
    col.Set(VM::BottomMomentY, 1, 1.0f);
    // The flat slab moment enters by its size, with the sign of the sum before it, so it always
    // adds to the effect: 1 and -7 give 8, while -1 and -7 give -8.
    EXPECT_NEAR(Run(2, (1 << 16) | 2, text), 1 + 7, 1e-5);
    EXPECT_FALSE(virmon::RigidZoneTexts.FlatSlabNoteText.empty());
    col.Set(VM::BottomMomentY, 1, -1.0f);
    EXPECT_NEAR(Run(2, (1 << 16) | 2, text), -1 - 7, 1e-5);
    // Bits 16 and 17: case 17, and no infill-wall term is read from bits 18 to 20.
    virmon::ColumnFactors.WallEffectOption = 1;
    col.Set(VM::BottomMomentY, 17, 3.0f);
    // A large value, so that a wall term wrongly read through bit 18 would swamp the expected 1 +
    // 3 = 4.
    col.Set(VM::BottomMomentY, 18, 100.0f);
    col.Set(VM::BottomMomentY, 1, 1.0f);
    EXPECT_NEAR(Run(2, (1 << 16) | (1 << 17) | (1 << 18), text), 1 + 3, 1e-5);
    EXPECT_EQ(text.find("WL"), std::string::npos);
}

TEST_F(RigidZoneTest, VerticalEarthquakeWithReducedDeadFactor) {
    virmon::ColumnFactors.ModernSeismicCode = 1;
    virmon::ColumnFactors.VerticalQuakeOption = 1;
    virmon::ColumnFactors.SpectrumSds = 1.5;
    virmon::ColumnFactors.ReducedDeadFactor = 0.9;
    col.Set(VM::BottomMomentY, 1, 10.0f);
    col.Set(VM::BottomMomentY, 9, 5.0f);
    std::string text;
    // Dead load 9 plus earthquake 5, less the vertical earthquake share 0.3 x 1.0 x 10 = 3, gives
    // 11.
    EXPECT_NEAR(Run(5, 1 << 9, text), 0.9 * 10 + 5 - 0.3 * 1.0 * 10, 1e-5);
    EXPECT_NE(text.find("- 0.3×Ez "), std::string::npos);
}

TEST_F(RigidZoneTest, FiniteElementPartTwoReplacesTheForces) {
    virmon::ColumnFactors.FeaAnalysis = true;
    virmon::ColumnFactors.FeaLoadCaseCount = 22;
    int asked = 0;
    // Stands in for the finite-element results. The index is a byte offset divided by 4, plus 1,
    // because the values count from 1: offset 192 is value 49.
    virmon::ColumnFactors.FeaRecord = [&](std::int32_t element, std::array<float, 243>& v) {
        asked = element;
        v[192 / 4 + 1] = 12;  // TopMomentY of load case 1
        v[612 / 4 + 1] = -2;  // ShearY, negated
        return true;
    };
    col.Set(VM::FeaPieceCount, std::int16_t{2});
    col.Set(VM::FeaPiece(2), std::int16_t{41});
    col.Set(VM::RigidZoneX, std::int16_t{40});
    col.Set(VM::RigidZoneY, std::int16_t{40});
    // A leftover value, so that the zero checked at the end must have been written by the call.
    col.Set(VM::TopMomentY, 21, 5.0f);
    bars.Set(VR::CaseFeaPart(1), std::uint8_t{2});
    std::string text;
    // The zone no longer counts once the part's forces are taken: 1.4 x 12 = 16.8. With the 40 cm
    // zone still in force it would be 1.4 x (12 - 2 x 0.4) = 15.68.
    EXPECT_NEAR(Run(1, 1, text), 1.4 * 12, 1e-5);
    EXPECT_EQ(asked, 41);
    EXPECT_EQ(col.Get(VM::RigidZoneY), 0);
    EXPECT_EQ(text, "Combination:2. part  top > 1.4 × G(1) ");
    // Load cases past the part record's twenty read as 0.
    EXPECT_FLOAT_EQ(col.Get(VM::TopMomentY, 21), 0);
}

TEST_F(RigidZoneTest, DoubleMinusOfANegativeShearBecomesPlus) {
    col.Set(VM::TopMomentX, 1, 10.0f);
    col.Set(VM::ShearX, 1, -2.0f);
    col.Set(VM::RigidZoneX, std::int16_t{50});
    std::string text;
    Run(3, 1, text);
    // The shear is printed with its own sign after a minus, so -2.0 would otherwise give two minus
    // signs in a row.
    EXPECT_EQ(virmon::RigidZoneTexts.MdxFormulaText, "Mdx=1.4×(10.0+2.0×0.5)");
}

TEST_F(RigidZoneTest, CodeOfUserCombinationPastThirtyGivesNothing) {
    col.Set(VM::BottomMomentY, 1, 10.0f);
    // Both texts are filled beforehand to tell them apart: the combination text is emptied, while
    // the formula text is left as it was.
    virmon::RigidZoneTexts.MdxFormulaText = "kept";
    std::string text = "old";
    EXPECT_EQ(Run(1, 31 * (1 << 23), text), 0);
    EXPECT_TRUE(text.empty());
    EXPECT_EQ(virmon::RigidZoneTexts.MdxFormulaText, "kept");
}

// The design runs take the moment without the texts: for every kind of
// combination code the same moment and the same changes to the member
// record (zones cleared, finite-element forces taken), and no texts left
// behind from an earlier member.
TEST_F(RigidZoneTest, TheDesignMomentAloneIsTheMomentOfTheTexts) {
    virmon::ColumnFactors.UserCombinationCount = 3;
    virmon::ColumnFactors.CombinationFactors[3][1] = 0.9f;
    virmon::ColumnFactors.CombinationFactors[3][2] = 0.5f;
    virmon::ColumnFactors.ModernSeismicCode = 1;
    virmon::ColumnFactors.VerticalQuakeOption = 1;
    virmon::ColumnFactors.SpectrumSds = 1.5;
    virmon::ColumnFactors.WallEffectOption = 1;
    // The slopes make most of the forces change sign within the 22 load cases, so both signs run
    // through the sums.
    for (int k = 1; k <= 22; ++k) {
        col.Set(VM::TopMomentX, k, 3.0f * k - 20);
        col.Set(VM::BottomMomentX, k, 11.0f - k);
        col.Set(VM::TopMomentY, k, 2.5f * k);
        col.Set(VM::BottomMomentY, k, -1.5f * k + 4);
        col.Set(VM::ShearX, k, 0.5f * k - 3);
        col.Set(VM::ShearY, k, 1.0f - 0.25f * k);
    }
    col.Set(VM::RigidZoneX, std::int16_t{40});
    // At 9 m this zone breaks the 0.8 limit for the dead load (0.75 x 9 = 6.75 against 0.8 x 2.5 =
    // 2), while the 40 cm X zone keeps it.
    col.Set(VM::RigidZoneY, std::int16_t{900});
    const std::int32_t codes[] = {0, 1, 2 | (1 << 9), 3 * (1 << 23) + (1 << 9) + (1 << 2) + 2, (1 << 16) | 2,
                                  (1 << 16) | (1 << 17) | (1 << 18), 1 | (1 << 8) | (1 << 15) | (1 << 13),
                                  (1 << 12) | (1 << 19) | (1 << 21) | 3, 31 * (1 << 23)};
    const VM start = col;
    for (const std::int32_t code : codes) {
        for (int designCase = 1; designCase <= 6; ++designCase) {
            SCOPED_TRACE(testing::Message() << "code " << code << ", case " << designCase);
            bars.Set(VR::DesignCombinationCode(designCase), code);
            // Each call may change its record, so both start from the same untouched copy.
            VM withTexts = start, alone = start;
            double m = -99;
            std::string text;
            virmon::RigidZoneMoments(withTexts, bars, designCase, m, text, 0, 0);
            // Planted after the first call, so an empty text below proves that the second call
            // cleared it.
            virmon::RigidZoneTexts.MdyFormulaText = "earlier";
            EXPECT_EQ(virmon::RigidZoneDesignMoment(alone, bars, designCase, 0, 0), m);
            EXPECT_EQ(std::memcmp(alone.data(), withTexts.data(), alone.size()), 0);
            EXPECT_TRUE(virmon::RigidZoneTexts.DesignMomentText.empty());
            // Combination 31 leaves the formula texts alone, so the planted text is still there
            // and is not checked.
            if (code < 31 * (1 << 23)) {
                EXPECT_TRUE(virmon::RigidZoneTexts.MdyFormulaText.empty());
            }
        }
    }
}

}  // namespace
