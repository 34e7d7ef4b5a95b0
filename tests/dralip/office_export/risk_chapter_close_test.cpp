#include "dralip/office_export/risk_chapter_close.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/helpers/axis_state.h"
#include "common/helpers/language_state.h"
#include "dralip/engine/print_state.h"
#include "dralip/office_export/risk_form_document.h"
#include "dralip/office_export/risk_form_state.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "platform/rt/filetable.h"
#include "support/golden_file.h"
#include "support/temp_folder.h"

namespace office_export {
namespace {

using dralip::Choices;
using dralip::Engine;

class RiskChapterCloseTest : public ::testing::Test {
protected:
    void SetUp() override {
        model::Model = model::ProjectModel{};
        model::BuildingClass = model::BuildingClassState{};
        common::Language = common::LanguageState{};
        common::Axes = common::AxisState{};
        Engine = dralip::PrintEngineState{};
        Engine.OutputMode = dralip::OutputTextFile;
        Choices = dralip::ChapterChoices{};
        RiskFormFields = {};
        RiskSummaryTable = {};
        FormInputs = RiskFormInputs{};
        FormInputs.StoreyCount = 4;
        for (int s = 1; s <= 4; ++s) FormInputs.StoreyFloorArea[s] = 100;
        model::ProjectModel& m = model::Model;
        m.StoreyCount = 4;
        m.ColumnCount = 2;
        m.ColumnTotal = 2;
        m.ColumnDivisor = 100;
        m.BeamDivisor = 100;
        m.ColumnTable[2].Number = 305;
        m.BeamTable[4].Number = 212;
        m.StoreyTable[1].Name = "1";
        m.StoreyTable[2].Name = "ZEMIN  ";
        m.StoreyTable[3].Name = "3";
        results[1][2] = 24.5;
        results[1][3] = 31.25;
        results[6][2] = 35;
        results[6][3] = 20;
        drift[1][2] = 0.0125;
        drift[2][2] = 0.0125;
        drift[1][3] = 0.02;
        drift[2][3] = 0.015;
        RiskSummaryTable[2][1] = 42.5f, RiskSummaryTable[2][2] = 38.25f;
        RiskSummaryTable[3][1] = 12.5f, RiskSummaryTable[3][2] = 18.0f;
        RiskSummaryTable[2][0] = 95.5f, RiskSummaryTable[4][0] = 88.25f;
        RiskSummaryTable[3][0] = 40.62f, RiskSummaryTable[5][0] = 33.75f;
    }
    void TearDown() override {
        rt::CloseAll();
        RiskFormFields = {};
        FormInputs = RiskFormInputs{};
    }
    RiskStoreyResults results;
    RiskDriftRatios drift;
    testing_support::TempFolder dir;
};

TEST_F(RiskChapterCloseTest, FieldsOfTheDecisiveStorey) {
    FormInputs.SeismicCodeIndex = 6;
    int critical = 3;
    FinishRiskChapter(results, drift, 2, critical, 3, 2, 2.3456f);
    EXPECT_EQ(critical, 2);
    EXPECT_EQ(RiskFormFields[22], "2. kat-\rZEMIN  ");  // a name of more than 3 letters
    EXPECT_EQ(RiskFormFields[31], "42.5% ");
    EXPECT_EQ(RiskFormFields[32], "38.25% ");
    EXPECT_EQ(RiskFormFields[33], "35.0% ");
    EXPECT_EQ(RiskFormFields[40], "95.5");
    EXPECT_EQ(RiskFormFields[41], "88.3");
    EXPECT_EQ(RiskFormFields[42], "40.6");
    EXPECT_EQ(RiskFormFields[43], "33.8");
    EXPECT_EQ(RiskFormFields[13], "2.45 Mpa");
    EXPECT_EQ(RiskFormFields[14], "42.5% ");
    EXPECT_EQ(RiskFormFields[18], "0.02");       // the drift storey's larger ratio
    EXPECT_EQ(RiskFormFields[19], "3");
    EXPECT_EQ(RiskFormFields[15], "2.346  \rS305");
    EXPECT_EQ(RiskFormFields[16], "0.0125");     // equal ratios: the second direction's
    EXPECT_EQ(RiskFormFields[23], "");           // equal floor areas: no overhang
}

TEST_F(RiskChapterCloseTest, WithoutDecisiveOrDriftStoreyFieldsStay) {
    FormInputs.SeismicCodeIndex = 6;
    RiskFormFields[22] = "from the slab data";
    RiskFormFields[15] = "earlier";
    int critical = 3;
    FinishRiskChapter(results, drift, 0, critical, 0, 2, 1.0f);
    EXPECT_EQ(critical, 3);
    EXPECT_EQ(RiskFormFields[22], "from the slab data");
    EXPECT_EQ(RiskFormFields[31], "");
    EXPECT_EQ(RiskFormFields[33], "20.0% ");
    EXPECT_EQ(RiskFormFields[13], "3.13 Mpa");
    EXPECT_EQ(RiskFormFields[15], "earlier");
    // The 2013 rules write no 2019 fields; a wall's panel gives a "P" label.
    RiskFormFields = {};
    FormInputs.SeismicCodeIndex = 5;
    FinishRiskChapter(results, drift, 2, critical, 3, 6, 1.5f);
    EXPECT_EQ(critical, 3);
    EXPECT_EQ(RiskFormFields[33], "");
    EXPECT_EQ(RiskFormFields[15], "1.5  \rP212");
}

// The member of the largest m: a column row, polygon columns (appended after
// the ordinary ones) included, or, beyond every column row, a wall's panel.
TEST_F(RiskChapterCloseTest, TheLargestMemberIsAColumnUpToThePolygonColumnsThenAWall) {
    model::ProjectModel& m = model::Model;
    m.ColumnTotal = 3;  // row 3: a polygon column
    m.ColumnTable[3].Number = 306;
    m.BeamTable[1].Number = 201;
    const struct {
        int member;
        const char* field;
    } cases[] = {{2, "1.5  \rS305"}, {3, "1.5  \rS306"}, {4, "1.5  \rP201"}, {7, "1.5  \rP212"}};
    FormInputs.SeismicCodeIndex = 5;
    for (const auto& c : cases) {
        RiskFormFields = {};
        int critical = 3;
        FinishRiskChapter(results, drift, 0, critical, 3, c.member, 1.5f);
        EXPECT_EQ(RiskFormFields[15], c.field) << c.member;
    }
}

TEST_F(RiskChapterCloseTest, LargerUpperStoreyAboveTheBasementIsAnOverhang) {
    struct Case {
        float area2, area3;
        double basement;
        const char* field;
    } cases[] = {{100, 100, 0, ""}, {100, 110, 0, "Var"}, {110, 100, 0, "Var"}, {110, 100, 1, ""}, {110, 100, 2, ""}};
    for (const Case& c : cases) {
        RiskFormFields = {};
        FormInputs.StoreyFloorArea[2] = c.area2;
        FormInputs.StoreyFloorArea[3] = c.area3;
        model::BuildingClass.BasementStoreysY = c.basement;
        int critical = 2;
        FinishRiskChapter(results, drift, 0, critical, 0, 1, 1);
        EXPECT_EQ(RiskFormFields[23], c.field) << c.area2 << " " << c.area3 << " " << c.basement;
    }
}

TEST_F(RiskChapterCloseTest, ReferenceTablesAndFormsWhenTheirBoxesAreTicked) {
    const std::string path = dir.File("T.PRN");
    struct Case {
        int code, tables, form;
        bool printed, written;
    } cases[] = {{5, 1, 0, true, false}, {5, 0, 0, false, false}, {6, 1, 1, false, true}, {7, 1, 0, false, false}};
    model::Paths.ProgramFolder = std::string(ZOV_SOURCE_DIR) + "/data";
    Engine.RiskFormFormat = 1;
    for (const Case& c : cases) {
        rt::Close(dralip::OutputFileNumber);
        rt::Open(dralip::OutputFileNumber, path, rt::OpenMode::Output);
        FormInputs.SeismicCodeIndex = c.code;
        FormInputs.StoreyLevels[4] = 12;
        FormInputs.ProjectBasePath = dir.File("P" + std::to_string(c.code) + std::to_string(c.form));
        Choices.Check4[6] = c.tables;
        Choices.Check4[8] = c.form;
        int critical = 2;
        FinishRiskChapter(results, drift, 0, critical, 2, 1, 1);
        rt::Close(dralip::OutputFileNumber);
        const std::string text = testing_support::ReadFile(path);
        EXPECT_EQ(!text.empty(), c.printed) << c.code;
        EXPECT_EQ(std::filesystem::exists(FormInputs.ProjectBasePath + "_RBTF.RTF"), c.written) << c.code;
        if (c.printed)
            testing_support::ExpectGoldenFile(std::string(ZOV_SOURCE_DIR) + "/tests/fixtures/dralip/risk_forms/reference_tables.PRN",
                                              text);
    }
}

// The form hand-over puts the word processor's two library files beside the
// program from its "MORBEK" folder: only the one the program folder lacks
// is copied, one already there is never replaced, and without either file
// nothing is copied and the form is written all the same. Without the form
// box nothing is copied.
TEST_F(RiskChapterCloseTest, TheFormHandOverCopiesTheMissingWordLibraries) {
    const std::string program = dir.File("program");
    std::filesystem::create_directories(program + "/MORBEK");
    std::filesystem::copy_file(std::string(ZOV_SOURCE_DIR) + "/data/RBTF103.RTF", program + "/RBTF103.RTF");
    model::Paths.ProgramFolder = program;
    Engine.RiskFormFormat = 1;
    FormInputs.SeismicCodeIndex = 5;
    FormInputs.StoreyLevels[4] = 12;
    FormInputs.ProjectBasePath = dir.File("P");
    testing_support::WriteFile(program + "/MORBEK/Msword9.olb", "library");
    testing_support::WriteFile(program + "/MORBEK/office.dll", "office");
    testing_support::WriteFile(program + "/Msword9.olb", "kept");
    int critical = 2;
    FinishRiskChapter(results, drift, 0, critical, 2, 1, 1);  // the form box unticked
    EXPECT_FALSE(std::filesystem::exists(program + "/office.dll"));
    Choices.Check4[8] = 1;
    FinishRiskChapter(results, drift, 0, critical, 2, 1, 1);
    EXPECT_EQ(testing_support::ReadFile(program + "/Msword9.olb"), "kept");
    EXPECT_EQ(testing_support::ReadFile(program + "/office.dll"), "office");
    EXPECT_TRUE(std::filesystem::exists(FormInputs.ProjectBasePath + "_RBTF.RTF"));
    // Neither file anywhere: nothing copied, the form still written.
    std::filesystem::remove(program + "/Msword9.olb");
    std::filesystem::remove(program + "/office.dll");
    std::filesystem::remove_all(program + "/MORBEK");
    std::filesystem::remove(FormInputs.ProjectBasePath + "_RBTF.RTF");
    FinishRiskChapter(results, drift, 0, critical, 2, 1, 1);
    EXPECT_FALSE(std::filesystem::exists(program + "/Msword9.olb"));
    EXPECT_FALSE(std::filesystem::exists(program + "/office.dll"));
    EXPECT_TRUE(std::filesystem::exists(FormInputs.ProjectBasePath + "_RBTF.RTF"));
}

TEST(AxisCaption, FixedWidthCaptions) {
    common::Axes = common::AxisState{};
    common::Axes.XAxisTable[3].AxisLabel = "A";
    common::Axes.XAxisTable[12].AxisLabel = "";
    common::Axes.YAxisTable[7].AxisLabel = "LONG";
    common::Axes.YAxisTable[123].AxisLabel = "B2";
    const struct {
        int id;
        const char* caption;
    } cases[] = {{1003, "A  (3x) "}, {1012, "   (12x)"}, {2007, "LON(7y) "}, {2123, "B2 (123y"}, {2000, "   (1000"}};
    for (const auto& c : cases) {
        EXPECT_EQ(AxisCaption(c.id), c.caption) << c.id;
        EXPECT_EQ(AxisCaption(c.id).size(), 8u);
    }
    common::Axes = common::AxisState{};
}

}  // namespace
}  // namespace office_export
