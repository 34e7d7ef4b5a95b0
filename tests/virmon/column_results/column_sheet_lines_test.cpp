// The column sheet's judging lines: ties and warnings, bars and punching
// ties, the check state word and the high-ductility area.

#include <gtest/gtest.h>

#include <string>

#include "common/helpers/language_state.h"
#include "model/results/records.h"
#include "virmon/column_results/column_sheet_lines.h"

using VR = model::VerticalRebarRecord;
using VM = model::VerticalMemberRecord;

namespace {

// Each test starts from a 40 x 60 section of strength 250 with 4 bars of 16 and ties 10/20/10,
// then changes single fields of the record or the input, so a changed text can be traced to that
// one field.
class ColumnLinesTest : public testing::Test {
protected:
    void SetUp() override {
        // The language is global state and the expected sentences are English, so it is reset and
        // chosen before each test.
        common::Language = common::LanguageState{};
        common::Language.EnglishFlag = 1;
        in.ConcreteStrength = 250;
        in.ClassStrength = 250;
        in.Dim1 = 40;
        in.Dim2 = 60;
        r.Set(VR::TieDiameter, std::int16_t{10});
        r.Set(VR::TieSpacing, std::int16_t{20});
        r.Set(VR::TieSpacingConfined, std::int16_t{10});
        r.Set(VR::MainBarCount, std::int16_t{4});
        r.Set(VR::MainBarDiameter, std::int16_t{16});
    }
    // The checks are worked out again on each call, so a test may change r or in between two calls
    // and read the new line at once.
    std::string Tie() { return virmon::ColumnTieLine(r, in, virmon::ColumnChecksOf(r, in)); }
    VR r;
    virmon::ColumnLineInput in;
};

TEST_F(ColumnLinesTest, TieTextAndLegPrefix) {
    // Leg code 21 writes the count 4 in front of the diameter sign, and code 0 writes no count.
    r.Set(VR::TieLegCode, std::int16_t{21});
    EXPECT_EQ(Tie(), "4\xF8" "10/20/10 (tie)");
    r.Set(VR::TieLegCode, std::int16_t{0});
    EXPECT_EQ(Tie(), "\xF8" "10/20/10 (tie)");
    // The code goes back to 21 so that the missing count below comes from the wall mark, which
    // also puts the confined spacing in brackets.
    r.Set(VR::TieLegCode, std::int16_t{21});
    in.WallMark = 1;
    EXPECT_EQ(Tie(), "\xF8" "10/20/ [10] (tie)");
}

TEST_F(ColumnLinesTest, WarningSentences) {
    struct Case {
        std::int16_t flags;
        const char* tail;
    };
    // Several flags join their sentences with "+" in rising bit order. The connection text of flag
    // 2 has no ending of its own and shares that of flag 8, while the text of flag 4 closes itself
    // before the "+".
    for (const Case c : {Case{2 | 8, "   !!!! COLUMN-BEAM CONNECTION SHEAR SAFETY+SHEAR SAFETY CHECK NOT OK. !!!!"},
                         Case{64, "   !!!! REBAR INCREASE "}, Case{4 | 128, "   !!!! STRONG COLUMN CHECK NOT OK. !!!!+SWALL-SLAB SEISMIC FORCE TRANSFER INCREASE "},
                         Case{0, ""}}) {
        r.Set(VR::CheckFlags, c.flags);
        EXPECT_EQ(Tie(), std::string("\xF8" "10/20/10 (tie)") + c.tail) << c.flags;
    }
}

TEST_F(ColumnLinesTest, InsufficientSectionByTheSteelRatio) {
    // 260 in a single case, above the class strength of 250, is enough to ask for a larger size.
    // The steel ratio only picks the ending: 0.039 still reads As<Asr, while 0.0391 already reads
    // as over 0.04.
    r.Set(VR::CaseConcreteValueY(2), 260.0f);
    for (const auto& [rho, tail] : {std::pair{0.01, "  (As<Asr)"}, std::pair{0.039, "  (As<Asr)"},
                                    std::pair{0.0391, "  (As>0.04\xB7" "Ac)"}}) {
        in.SteelRatio = rho;
        EXPECT_EQ(Tie(), std::string("\xF8" "10/20/10 (tie)  !!!! INCREASE SIZE  !!!!   ") + tail) << rho;
    }
    // An existing building lists the messages instead.
    in.ExistingBuilding = true;
    // The 260 is still in the record, so the size message would appear here if the existing
    // building did not replace it with the flag sentences.
    r.Set(VR::CheckFlags, std::int16_t{8});
    EXPECT_EQ(Tie(), "\xF8" "10/20/10 (tie)   !!!! SHEAR SAFETY CHECK NOT OK. !!!!");
}

// The section is judged by the class strength under either design method.
// C25 under working stress design: allowable 10 x Int(250 / 26.5 + 0.8) =
// 100 is what a sound design holds, a failed one holds 250; under ultimate
// design a sound one holds 250 / 1.5 = 166.7. Insufficient when 250 is not
// above a value.
TEST_F(ColumnLinesTest, TheSectionIsJudgedByTheClassStrength) {
    struct Case {
        double designStrength;
        float value;
        int S;
    };
    // Equality counts as insufficient: 249.9 passes and 250 fails. With a design strength of 100,
    // the passing 249.9 shows that the limit is not ConcreteStrength.
    for (const Case c : {Case{100, 100, 0}, Case{100, 249.9f, 0}, Case{100, 250, 1}, Case{250, 166.7f, 0},
                         Case{250, 250, 1}}) {
        in.ConcreteStrength = c.designStrength;
        in.ClassStrength = 250;
        // One failing value in either direction and in either of the two cases must be enough.
        for (const model::R32 f : {VR::CaseConcreteValueX(1), VR::CaseConcreteValueX(2), VR::CaseConcreteValueY(1),
                                   VR::CaseConcreteValueY(2)}) {
            VR rec = r;
            // The sound value goes in first; in the other order it would overwrite the tested one
            // when f is this same field.
            rec.Set(VR::CaseConcreteValueX(1), 100.0f);
            rec.Set(f, c.value);
            EXPECT_EQ(virmon::ColumnChecksOf(rec, in).S, c.S) << c.designStrength << ' ' << c.value;
        }
    }
}

TEST_F(ColumnLinesTest, TieSpacingWarningsUnderTheModernCode) {
    in.ModernSeismicCode = true;
    // Against the side of 40 the limits are 40 / 2 = 20 and 40 / 3 = 13.3. So 25 warns and 20 does
    // not, 14 warns and 13 does not.
    r.Set(VR::TieSpacing, std::int16_t{25});
    EXPECT_NE(Tie().find("Stirrup spacing is So > B/2"), std::string::npos);
    r.Set(VR::TieSpacing, std::int16_t{20});
    r.Set(VR::TieSpacingConfined, std::int16_t{14});
    EXPECT_NE(Tie().find("Stirrup spacing is Sc > B/3"), std::string::npos);
    r.Set(VR::TieSpacingConfined, std::int16_t{13});
    EXPECT_EQ(Tie().find("Stirrup"), std::string::npos);
}

TEST_F(ColumnLinesTest, SlendernessAndCheckState) {
    in.Slender = true;
    EXPECT_EQ(Tie(), "\xF8" "10/20/10 (tie)  INCREASE COLUMN SLENDER, ENLARGE COLUMN.");
    r.Set(VR::CheckFlags, std::int16_t{1 | 2 | 4 | 8 | 128});
    const virmon::ColumnChecks c = virmon::ColumnChecksOf(r, in);
    // The record's flags sum to 143, and bit 16 is added only when the second argument is true,
    // giving 159.
    EXPECT_EQ(virmon::ColumnCheckState(c, true), 1 + 2 + 4 + 8 + 16 + 128);
    EXPECT_EQ(virmon::ColumnCheckState(c, false), 1 + 2 + 4 + 8 + 128);
    // The record keeps its flags; a punching state of 2 alone brings P to 0.
    in.PunchingState = 2;
    EXPECT_EQ(virmon::ColumnChecksOf(r, in).P, 0);
}

TEST_F(ColumnLinesTest, BarLineWithWebAndPunchingTies) {
    r.Set(VR::WebBarCount, std::int16_t{3});
    r.Set(VR::WebBarCode, std::int16_t{12});
    r.Set(VR::ShearAllowOrPunching, 1.0f);
    // The code splits into spacing and diameter: 1012 prints as 12/10. The expected count of 52
    // equals 4 x (120 / 10 + 1).
    r.Set(VR::PunchTieCode, std::int16_t{1012});
    r.Set(VR::PunchTieZone, std::int16_t{4120});
    EXPECT_EQ(virmon::ColumnBarLine(r, in),
              "2×4\xF8" "16 + 2×3\xF8" "12 (web)  , 52\xF8" "12/10 (punch stir.)");
    // A code without a spacing has no ties to count: left out, no division.
    r.Set(VR::PunchTieCode, std::int16_t{12});
    EXPECT_EQ(virmon::ColumnBarLine(r, in), "2×4\xF8" "16 + 2×3\xF8" "12 (web)  ");
    // With shape kind 2 the main bars lose their "2×" and the web bars are left out, though the
    // record still holds them.
    in.ShapeKind = 2;
    EXPECT_EQ(virmon::ColumnBarLine(r, in), "4\xF8" "16");
    in.SteelClass = 7;
    EXPECT_EQ(virmon::ColumnBarLine(r, in), "");
}

TEST_F(ColumnLinesTest, HighDuctilityDemand) {
    VM col;
    col.Set(VM::AxialForce, 1, 100.0f);
    col.Set(VM::AxialForce, 2, 50.0f);
    col.Set(VM::AxialForce, 11, -120.0f);
    virmon::DuctilityInput d;
    // Load 11 takes no part with the default input: (80 + 140) / 0.6 = 366.7.
    EXPECT_NEAR(virmon::HighDuctilityDemand(col, d), (1.6 * 50 + 1.4 * 100) / 0.6, 1e-4);
    d.SeismicAxialCheck = true;
    d.ModernSeismicCode = true;
    // The seismic check adds the loads without factors and takes load 11 by its magnitude: 270 /
    // 0.4 = 675. A wall mark lowers the divisor to 0.35, which raises the demand to 771.4.
    EXPECT_NEAR(virmon::HighDuctilityDemand(col, d), (50 + 100 + 120) / 0.4, 1e-4);
    d.WallMark = 1;
    EXPECT_NEAR(virmon::HighDuctilityDemand(col, d), (50 + 100 + 120) / 0.35, 1e-4);
}

}  // namespace
