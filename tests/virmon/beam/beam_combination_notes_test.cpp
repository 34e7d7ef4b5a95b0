// The hover notes of the beam sheet's four support cells: the governing
// combination of each support moment written out term by term, the
// orthogonal and vertical earthquake terms, the switched-off cells and the
// notes published on the result picture.

#include <gtest/gtest.h>

#include <string>

#include "common/helpers/axis_state.h"
#include "common/helpers/language_state.h"
#include "common/helpers/number_text_state.h"
#include "model/project/project_model.h"
#include "model/settings/code_table.h"
#include "virmon/beam/beam_combination_notes.h"
#include "virmon/beam/beam_sheet_state.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/result_picture_mouse.h"

using model::BeamRebarRecord;
using model::BeamRecord;
using virmon::CombinationNoteInputs;
using virmon::SupportCombinationNotes;

namespace {

class CombinationNotesTest : public testing::Test {
protected:
    void SetUp() override {
        common::Language = common::LanguageState{};
        common::Language.EnglishFlag = 1;
        common::NumberText = common::NumberTextState{};
        virmon::SheetMouse = virmon::SheetMouseState{};
        virmon::MainState = virmon::MainWindowState{};
    }
    void Case(int c, float left, float right) {
        beam.Set(BeamRecord::LeftMoment, c, left);
        beam.Set(BeamRecord::RightMoment, c, right);
    }
    void Combination(int i, std::initializer_list<float> factors) {
        int k = 1;
        for (float f : factors) in.Factors[i][k++] = f;
        in.Count = std::max(in.Count, i);
    }
    // The combination text of a note: between the label and the "=" of the sum.
    static std::string Terms(const virmon::SupportNote& n) {
        const std::size_t a = n.Text.find('=') + 1, b = n.Text.find('=', a);
        return n.Text.substr(a, b - a);
    }
    BeamRecord beam;
    BeamRebarRecord rebar;
    CombinationNoteInputs in;
};

TEST_F(CombinationNotesTest, WorkedNoteOfTheDeadAndLiveCombination) {
    Combination(1, {1.4f, 1.6f});
    Case(1, 12.5f, -10.0f);
    Case(2, 3.2f, -2.0f);
    rebar.Set(BeamRebarRecord::MaxMomentTopLeft, 22.62f);
    rebar.Set(BeamRebarRecord::CorrectedMomentTopLeft, 2.5f);
    const auto notes = SupportCombinationNotes(beam, rebar, in);
    EXPECT_EQ(notes[0].Title, "Left top Combination");
    EXPECT_EQ(notes[0].Text, "LftTop M=1.4×12.5+1.6×3.2=22.62\rMcorr= äTa·a=2.5  >>  Md=20.12");
    EXPECT_EQ(notes[0].X1, 110);
    EXPECT_EQ(notes[0].X2, 195);
    EXPECT_EQ(notes[0].Y1, 320);
    EXPECT_EQ(notes[0].Y2, 410);
    // Right top answers to the smallest right-end moment: 1.4 x -10 + 1.6 x -2.
    EXPECT_EQ(notes[2].Title, "Right top Combination");
    EXPECT_EQ(Terms(notes[2]), "-1.4×10.0-1.6×2.0");
    EXPECT_NEAR(notes[2].Extreme, -17.2, 1e-5);
    EXPECT_NE(notes[2].Text.find("Mcorr= äTb·b="), std::string::npos);
    // Positive everywhere on the left: no left-bottom note; negative on the right: no right-bottom note.
    EXPECT_EQ(notes[1].X1, -195);
    EXPECT_EQ(notes[1].X2, -280);
    EXPECT_EQ(notes[3].X1, -460);
    EXPECT_EQ(notes[3].X2, -550);
    EXPECT_EQ(notes[1].Text.find('\r'), std::string::npos);
}

TEST_F(CombinationNotesTest, TermSignsAndFactors) {
    struct Row {
        float g, q, dead, live;
        const char* terms;
    };
    // A factor of 1 has no factor text; a negative value keeps "-" also as the first term;
    // a zero term after the first still gets its "+".
    for (const Row& r : {Row{1.0f, 1.0f, 12.5f, 3.0f, "12.5+3.0"}, Row{1.4f, 1.6f, 12.5f, -3.2f, "1.4×12.5-1.6×3.2"},
                         Row{0.9f, 1.0f, -4.0f, 9.0f, "-0.9×4.0+9.0"}, Row{1.4f, 1.6f, 12.5f, 0.0f, "1.4×12.5+1.6×0.0"}}) {
        in = CombinationNoteInputs{};
        Combination(1, {r.g, r.q});
        Case(1, r.dead, 0);
        Case(2, r.live, 0);
        for (int c = 3; c <= 7; ++c) Case(c, r.live, 0);
        const auto notes = SupportCombinationNotes(beam, rebar, in);
        const auto& note = r.g * r.dead + r.q * r.live > 0 ? notes[0] : notes[1];
        EXPECT_EQ(Terms(note), r.terms) << r.terms;
    }
}

TEST_F(CombinationNotesTest, LiveAndWindRangesAndTheEarlierOfEqualSums) {
    Combination(1, {1.0f, 1.0f});
    Combination(2, {0, 0, 0, 0, 1.0f});  // wind only
    Combination(3, {1.0f, 1.0f});        // the same sum as combination 1
    Case(1, 2.0f, 0);
    Case(2, 1.0f, 0);
    Case(5, 4.0f, 0);   // the largest live pattern
    Case(6, -3.0f, 0);  // the smallest
    Case(13, 5.0f, 0);
    Case(14, 7.0f, 0);  // both wind moments positive: the smallest wind value is 0
    const auto notes = SupportCombinationNotes(beam, rebar, in);
    EXPECT_EQ(Terms(notes[0]), "7.0");  // wind 7 beats 2 + 4 = 6
    EXPECT_DOUBLE_EQ(notes[0].Extreme, 7);
    EXPECT_EQ(Terms(notes[1]), "2.0-3.0");  // 2 - 3; combination 3 gives the same and is not named
    EXPECT_DOUBLE_EQ(notes[1].Extreme, -1);

    in.Factors[1][1] = in.Factors[1][2] = 0;
    in.Factors[2][5] = -1;
    in.Factors[3][1] = in.Factors[3][2] = 0;
    for (const auto& n : SupportCombinationNotes(beam, rebar, in)) {
        EXPECT_LT(n.X1, 0) << n.Title;  // no factor above 0: every cell is switched off
        EXPECT_DOUBLE_EQ(n.Extreme, 0);
    }
}

TEST_F(CombinationNotesTest, OrthogonalEarthquakeBySkewAndOptionBits) {
    Combination(1, {1.0f, 0, 0, 1.0f});
    Case(1, 2.0f, 0);
    Case(9, 4.0f, 0);
    Case(10, -5.0f, 0);  // the X cases govern: |-5|, case 10
    Case(11, 1.0f, 0);
    Case(12, -2.0f, 0);  // the orthogonal value of the X cases is the Y pair's larger: 2
    struct Row {
        double skew;
        int bits;
        bool orthogonal;
    };
    for (const Row& r : {Row{4, 1, false}, Row{6, 1, true}, Row{0, 0x80, true}, Row{6, 0, false}}) {
        in.SkewDegrees = r.skew;
        in.OrthogonalOptions = r.bits;
        const auto notes = SupportCombinationNotes(beam, rebar, in);
        if (r.orthogonal) {
            // Added to a positive sum, taken off a negative one.
            EXPECT_EQ(Terms(notes[0]), "2.0+5.0+0.3×2.0");
            EXPECT_NEAR(notes[0].Extreme, 7.6, 1e-6);
            EXPECT_EQ(Terms(notes[1]), "2.0-5.0-0.3×2.0");
            EXPECT_NEAR(notes[1].Extreme, -3.6, 1e-6);
        } else {
            EXPECT_EQ(Terms(notes[0]), "2.0+5.0") << r.skew << " " << r.bits;
            EXPECT_NEAR(notes[1].Extreme, -3, 1e-6);
        }
    }
}

TEST_F(CombinationNotesTest, VerticalEarthquakeTermsFollowTheDeadFactorAndTheEnd) {
    Case(1, 10.0f, -8.0f);
    in.SpectrumCodeFlag = 1;
    in.VerticalQuakeMode = 1;
    in.Sds = 0.9;  // w = 0.6
    struct Row {
        float dead;
        const char* left;
        double extreme;
        const char* right;
    };
    // s follows the sign of z, turns for a dead factor below 1 and again at the right end;
    // the text shows |w z|.
    for (const Row& r : {Row{1.4f, "1.4×10.0+0.0+0.3×6.0 [Ez]", 15.8, "-1.4×8.0+0.0+0.3×4.8 [Ez]"},
                         Row{0.9f, "0.9×10.0+0.0-0.3×6.0 [Ez]", 7.2, "-0.9×8.0+0.0-0.3×4.8 [Ez]"}}) {
        in.Factors[1] = {};
        Combination(1, {r.dead, 0, 0, 1.0f});
        const auto notes = SupportCombinationNotes(beam, rebar, in);
        EXPECT_EQ(Terms(notes[0]), r.left);
        EXPECT_NEAR(notes[0].Extreme, r.extreme, 1e-5);
        EXPECT_EQ(Terms(notes[2]), r.right);  // the smallest right-end sum
    }

    in.VerticalQuakeMode = 2;  // from the vertical modal case 20, or 22 with the wall-effect cases
    Case(20, 3.0f, 0);
    Case(22, 5.0f, 0);
    in.Factors[1][1] = 1.4f;
    EXPECT_EQ(Terms(SupportCombinationNotes(beam, rebar, in)[0]), "1.4×10.0+0.0+3.0 [Ez]");
    in.WallEffectOption = 1;
    EXPECT_EQ(Terms(SupportCombinationNotes(beam, rebar, in)[0]), "1.4×10.0+0.0+5.0 [Ez]");

    in.SpectrumCodeFlag = 0;
    EXPECT_EQ(SupportCombinationNotes(beam, rebar, in)[0].Text.find("[Ez]"), std::string::npos);
    in.SpectrumCodeFlag = 1;
    in.VerticalQuakeMode = 0;
    EXPECT_EQ(SupportCombinationNotes(beam, rebar, in)[0].Text.find("[Ez]"), std::string::npos);
}

TEST_F(CombinationNotesTest, SkewOfAnAxisOutsideTheTablesIsZero) {
    common::Axes.XAxisTable[3].Coefficient1 = 0.1f;  // x = 0.1 y + b: 5.71°
    common::Axes.YAxisTable[2].Coefficient1 = -1.0f;
    EXPECT_NEAR(virmon::AxisSkewDegrees(1003), 5.7106, 1e-4);
    EXPECT_NEAR(virmon::AxisSkewDegrees(2002), 45, 1e-9);
    for (int id : {0, 1000, 3001, -5, 32000}) EXPECT_EQ(virmon::AxisSkewDegrees(id), 0) << id;
}

TEST_F(CombinationNotesTest, PublishedNotesShowOnlyOverTheirBeamsSheet) {
    model::CodeTables = model::CodeTableState{};
    model::Model.BeamTable[7].LineAxis = 1001;
    virmon::SetHoverNote(6, "old", "old", 0, 1000, 0, 1000);
    virmon::BeamSheet.Beam = beam;
    virmon::BeamSupportCombinationNotes(7);
    EXPECT_EQ(virmon::MainState.NoteCount, 4);
    EXPECT_EQ(virmon::SheetMouse.NoteSheet, 0);
    EXPECT_EQ(virmon::SheetMouse.NoteMemberNumber, 7);
    EXPECT_EQ(virmon::SheetMouse.NoteCaptions[1], "Left top Combination");
    EXPECT_EQ(virmon::SheetMouse.NoteAreasX[12], -110);  // no combinations: switched off
    EXPECT_EQ(virmon::SheetMouse.NoteAreasY[23], 410);
    EXPECT_EQ(virmon::SheetMouse.NoteCaptions[6], "old");  // area 6 untouched, inert beyond the count
}

}  // namespace
