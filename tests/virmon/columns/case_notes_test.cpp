// The hover notes of the six design-case boxes of the column design sheet.

#include "virmon/columns/case_notes.h"

#include <gtest/gtest.h>


#include "common/helpers/language_state.h"
#include "common/helpers/number_text.h"
#include "common/helpers/number_text_state.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/settings/options_file.h"
#include "virmon/column_results/rigid_zone_moments.h"
#include "virmon/columns/biaxial_check.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/result_picture_mouse.h"

namespace virmon {
namespace {

using VR = model::VerticalRebarRecord;

class CaseNotesTest : public testing::Test {
protected:
    void SetUp() override {
        model::ResetProjectModel();
        model::Options = model::OptionsState{};
        common::Language = common::LanguageState{};
        common::NumberText = common::NumberTextState{};
        ColumnFactors = ColumnDesignFactors{};
        SheetMouse = SheetMouseState{};
        MainState = MainWindowState{};
        model::WorkBuffers = model::RecordWorkBuffers{};
        model::Model.ColumnDivisor = 100;
        model::Model.ColumnTable[1].Number = 101;
        model::Model.ColumnTable[1].SizeX = 40;
        model::Model.ColumnTable[1].SizeY = 60;
        MainState.CurrentMemberNumber = 1;
        VR& r = model::WorkBuffers.Rebar[0];
        r.Set(VR::CaseAxialForceX(1), 100.0f);
        r.Set(VR::CaseAxialForceX(2), 80.0f);
        r.Set(VR::CaseAxialForceY(2), 90.0f);
        r.Set(VR::CaseMajorMomentX(1), 4.0f);
        r.Set(VR::CaseMajorMomentY(1), 5.0f);
    }
    void TearDown() override { common::Language = common::LanguageState{}; }
};

TEST_F(CaseNotesTest, LeastEccentricityTable) {
    // b = 40, h = 60 under TS500-2000: 0.015 + 0.03 x 0.4 = 0.027 m and 0.033 m.
    const struct {
        double ts500, code;
        int b;
        const char* formula;
        double ex, ey;
    } cases[] = {
        {1, 0, 40, "Nd\xD7(1.5 + 0.03 \xD7 D)=", 0.027, 0.033},
        {0, 0, 40, "Nd\xD7(2.5 , 0.1 \xD7 D)=", 0.04, 0.06},
        {0, 0, 20, "Nd\xD7(2.5 , 0.1 \xD7 D)=", 0.025, 0.06},  // a 20 cm side: 0.025, not 0.02
        {0, 3, 40, "Nd\xD7(6 + 0.03 \xD7 D)=", 0.072, 0.078},
    };
    for (const auto& c : cases) {
        model::Options.Value[20][2] = c.ts500;
        model::Options.Value[22][2] = c.code;
        model::Model.ColumnTable[1].SizeX = static_cast<std::int16_t>(c.b);
        MinEccentricityText();
        const std::string& one = SheetMouse.NoteTexts[1];
        EXPECT_NE(one.find("\rMxmin=" + std::string(c.formula) + common::FormatScaled3(100 * c.ex)), std::string::npos) << one;
        EXPECT_EQ(one.find("Mymin="), std::string::npos);
        // Case 3 takes the G + Q axial force kept with the X cases.
        EXPECT_NE(SheetMouse.NoteTexts[3].find("\rMymin=" + std::string(c.formula) + common::FormatScaled3(100 * c.ey)),
                  std::string::npos);
        EXPECT_NE(SheetMouse.NoteTexts[4].find("Mymin=" + std::string(c.formula) + common::FormatScaled3(90 * c.ey)),
                  std::string::npos);
        // The earthquake-minus cases have no least-eccentricity line.
        EXPECT_EQ(SheetMouse.NoteTexts[5].find("min="), std::string::npos);
    }
}

TEST_F(CaseNotesTest, TensionHasNoLeastEccentricityMoment) {
    model::WorkBuffers.Rebar[0].Set(VR::CaseAxialForceX(1), -20.0f);
    MinEccentricityText();
    EXPECT_EQ(SheetMouse.NoteTexts[1].find("Mxmin="), std::string::npos);
}

TEST_F(CaseNotesTest, BoxesAndCaptions) {
    // Notes a beam sheet armed before are replaced, and they belong to this
    // column's sheet only.
    SheetMouse.NoteMemberKind = 2;
    SheetMouse.NoteMemberNumber = 7;
    MainState.NoteShown = 1;
    MinEccentricityText();
    EXPECT_EQ(MainState.NoteCount, 6);
    EXPECT_EQ(MainState.NoteShown, 0);
    EXPECT_EQ(SheetMouse.NoteSheet, 0);
    EXPECT_EQ(SheetMouse.NoteMemberKind, 3);
    EXPECT_EQ(SheetMouse.NoteMemberNumber, 1);
    const double left[6] = {110, 195, 290, 380, 560, 650}, right[6] = {195, 290, 380, 470, 650, 740};
    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(SheetMouse.NoteAreasX[11 + i], left[i - 1]);
        EXPECT_EQ(SheetMouse.NoteAreasX[22 + i], right[i - 1]);
        EXPECT_EQ(SheetMouse.NoteAreasY[11 + i], 350);
        EXPECT_EQ(SheetMouse.NoteAreasY[22 + i], 410);
    }
    EXPECT_EQ(SheetMouse.NoteCaptions[2], "X yonu ( G + Q + E)");
    EXPECT_EQ(SheetMouse.NoteCaptions[5], "X yonu ( G - E)");
    // The live load in the earthquake-minus cases: the same caption in English.
    common::Language.EnglishFlag = 1;
    ColumnFactors.ReducedLiveFactor = 0.3;
    MinEccentricityText();
    EXPECT_EQ(SheetMouse.NoteCaptions[1], "X dir. ( G + Q )");
    EXPECT_EQ(SheetMouse.NoteCaptions[5], "X yonu ( G + Q - E)");
    EXPECT_EQ(SheetMouse.NoteCaptions[6], "Y yonu ( G + Q - E)");
}

TEST_F(CaseNotesTest, EarthquakeMinusCaptionsOfTheNotesAndOfTheCombinationSheet) {
    // Without live load in the earthquake-minus cases both say "( G - E)" in
    // the language; with it the notes say "( G + Q - E)" in either language,
    // the combination sheet's heading in Turkish only.
    struct Case {
        int english;
        double live;
        const char *note, *sheet;
    };
    const Case cases[] = {
        {0, 0, "Y yonu ( G - E)", "Y yonu ( G - E)"},
        {1, 0, "Y dir. ( G - E)", "Y dir. ( G - E)"},
        {0, 0.3, "Y yonu ( G + Q - E)", "Y yonu ( G + Q - E)"},
        {1, 0.3, "Y yonu ( G + Q - E)", "Y dir. ( G - E)"},
    };
    for (const Case& c : cases) {
        common::Language.EnglishFlag = c.english;
        ColumnFactors.ReducedLiveFactor = c.live;
        EXPECT_EQ(DesignCaseCaption(6), c.note) << c.english << " " << c.live;
        EXPECT_EQ(DesignCaseCaption(6, CombinationSheetCaptions), c.sheet) << c.english << " " << c.live;
        EXPECT_EQ(DesignCaseCaption(4, CombinationSheetCaptions), DesignCaseCaption(4));
    }
    ColumnFactors.ReducedLiveFactor = 0;
    common::Language.EnglishFlag = 0;
}

TEST_F(CaseNotesTest, NoteLinesInOrder) {
    MinEccentricityText();
    // Case 1: the rigid-zone line, Mdx with the case's moment, the least
    // eccentricity moment (1984 rules: 0.1 x 0.4 m), Mdy with the other one.
    const VR& r = model::WorkBuffers.Rebar[0];
    const DesignCaseForces f = ColumnDesignCaseForces(1, model::WorkBuffers.Vertical[0], r, GoverningQuakePairs{}, 0);
    const RigidZoneTextState& t = RigidZoneTexts;
    const std::string expected = t.DesignMomentText + "\r" + t.MdxFormulaText + "=" + common::FormatScaled3(4.0) +
                                 "\rMxmin=Nd\xD7(2.5 , 0.1 \xD7 D)=" + common::FormatScaled3(4.0) + "\r" + t.MdyFormulaText +
                                 "=" + common::FormatScaled3(f.My);
    EXPECT_EQ(SheetMouse.NoteTexts[1], expected);
    EXPECT_EQ(f.Mx, 4.0);
}

TEST_F(CaseNotesTest, TimeHistoryTermTakesTheColumnsOwnBehaviourFactor) {
    // Members carry their own R; this column's is 4 against the building's 8.
    // Case 2 (top end, TH load case 21 only) on TopMomentY[21] = 10 with no
    // shear: the dead-load term is 1.4 x 0 and the TH term 10 / 4 = 2.5; the
    // Mdy formula ends "+x(10.000-0.000x0.00)/4". The float after the
    // behaviour factor in the table entry is not the factor: 2 there must not
    // show.
    ColumnFactors.MemberROption = 1;
    ColumnFactors.BehaviourFactorX = ColumnFactors.BehaviourFactorY = 8;
    model::Model.ColumnTable[1].BehaviourFactor = 4;
    model::Model.ColumnTable[1].V24 = 2;
    model::VerticalMemberRecord& col = model::WorkBuffers.Vertical[0];
    col.Set(model::VerticalMemberRecord::TopMomentY, 21, 10.0f);
    model::WorkBuffers.Rebar[0].Set(VR::DesignCombinationCode(2), std::int32_t{(1 << 21) | 1});
    MinEccentricityText();
    const std::string& note = SheetMouse.NoteTexts[2];
    EXPECT_NE(note.find(")/4=" + common::FormatScaled3(2.5)), std::string::npos) << note;
    EXPECT_EQ(note.find(")/2"), std::string::npos) << note;
    EXPECT_EQ(note.find(")/8"), std::string::npos) << note;
}

}  // namespace
}  // namespace virmon
