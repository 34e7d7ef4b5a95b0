// The mesh side of the rebar selection: the list lines, the company files
// (read, written, names that are no file names, a missing file), the steel
// classes offered and the list's tooltip steps.

#include "virmon/rebar_options/mesh_selection.h"

#include <gtest/gtest.h>

#include <string>

#include "common/helpers/language_state.h"
#include "common/helpers/materials_state.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "model/settings/options_file.h"
#include "support/temp_folder.h"
#include "virmon/rebar_options/bar_choice.h"
#include "virmon/rebar_options/rebar_options_services.h"

namespace virmon {
namespace {

using model::BarLibraries;

class MeshSelectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        MeshSelection = MeshSelectionState{};
        RebarSelection = RebarSelectionState{};
        RebarOptions = RebarOptionsState{};
        BarLibraries = model::BarLibraryState{};
        model::Options = model::OptionsState{};
        model::ResetProjectModel();
        common::Language = common::LanguageState{};
        common::Materials = common::MaterialState{};
        const float fyk[6] = {0, 2200, 4200, 5000, 4200, 5000};
        for (int c = 1; c <= 5; ++c) common::Materials.SteelClassStrength[c] = fyk[c];
        model::Paths = model::ProjectPaths{};
        model::Paths.ProgramFolder = dir.Path();
        BarLibraries.MeshAllowed = 1;
        Mesh(1, "Q131", 5, 150, 1, 5, 150, 1, 1.31f, 1.31f);
        Mesh(2, "Q188", 6, 150, 1, 6, 150, 1, 1.89f, 1.89f);
        Mesh(3, "Q221", 6.5f, 150, 1, 6.5f, 150, 1, 2.21f, 2.21f);
        Mesh(4, "Q335-GENIS", 8, 15, 1, 8, 15, 2, 3.35f, 3.35f);
        BarLibraries.MeshCount = 4;
    }
    static void Mesh(int k, const char* name, float d1, float s1, int kind1, float d2, float s2, int kind2, float a1,
                     float a2) {
        model::MeshEntry& m = BarLibraries.MeshLibrary[k];
        m.MeshName = name;
        m.MeshDiameter1 = d1;
        m.MeshSpacing1 = s1;
        m.BarsPerPlace1 = static_cast<std::int16_t>(kind1);
        m.MeshDiameter2 = d2;
        m.MeshSpacing2 = s2;
        m.BarsPerPlace2 = static_cast<std::int16_t>(kind2);
        m.V9 = a1;
        m.V10 = a2;
    }
    static std::string Selected() {
        std::string s;
        for (int k = 1; k <= BarLibraries.MeshCount; ++k) s += BarLibraries.MeshLibrary[k].MeshUsable ? '1' : '0';
        return s;
    }
    testing_support::TempFolder dir;
};

TEST_F(MeshSelectionTest, AListLineHoldsTheNameBothDirectionsAndTheAreas) {
    // Single bars of 8 mm at 15 both ways, areas 3.35, selected; the second
    // direction with double bars shows d after its diameter. The name is cut to 8.
    EXPECT_EQ(MeshLine(4, true), "Q335-GEN\xA1\xF8" "8   /15 \xA1\xF8" "8d  /15 \xA1 3.4\xA1 3.4  \xF2");
    EXPECT_EQ(MeshLine(3, false), "Q221    \xA1\xF8" "6.5 /150\xA1\xF8" "6.5 /150\xA1 2.2\xA1 2.2   ");
    EXPECT_EQ(MeshLine(1, false).size(), 41u);
}

TEST_F(MeshSelectionTest, FillListsTheCompanyFilesAndSelectsTheStoredMeshes) {
    testing_support::WriteFile(dir.File("demma.has"), "Q131\r\n");
    testing_support::WriteFile(dir.File("ACME.HAS"), "Q1\r\n");
    BarLibraries.MeshLibrary[2].MeshUsable = 1;
    ASSERT_TRUE(FillMeshSide());
    const MeshSelectionState& m = MeshSelection;
    ASSERT_EQ(m.Companies.size(), 3u);
    EXPECT_EQ(m.Companies[0], "GENEL");
    EXPECT_EQ(m.Companies[1], "ACME");
    EXPECT_EQ(m.Companies[2], "DEMMA");
    ASSERT_EQ(m.Lines.size(), 4u);
    EXPECT_EQ(m.Selected[1], 1);
    EXPECT_EQ(m.Lines[1].substr(38), "  \xF2");
    // Setting the list index is a list click: the bar table file is written at OK.
    EXPECT_TRUE(RebarSelection.SaveFlag);
    // The mesh steel: five classes, class 0 shown as 4.
    EXPECT_EQ(m.SteelItems.size(), 5u);
    EXPECT_EQ(m.SteelItems[1], "fyk=4200 kg/cm\xB2");
    EXPECT_EQ(m.SteelIndex, 3);
    EXPECT_EQ(BarLibraries.BarFileValue3, 4);
}

TEST_F(MeshSelectionTest, WithoutTheLibraryTheSideStaysAsItWas) {
    BarLibraries.MeshAllowed = 0;
    EXPECT_FALSE(FillMeshSide());
    EXPECT_FALSE(MeshSelection.Filled);
    EXPECT_TRUE(MeshSelection.Lines.empty());
    EXPECT_FALSE(RebarSelection.SaveFlag);
}

TEST_F(MeshSelectionTest, TheSpecialSteelFiveIsNotOfferedForSlabsOfClassFive) {
    model::Options.Value[35][3] = 5500;
    model::Options.Value[35][4] = 1;
    model::Model.FloorSteelClass = 5;
    BarLibraries.BarFileValue3 = 5;
    ASSERT_TRUE(FillMeshSide());
    EXPECT_EQ(MeshSelection.SteelItems.size(), 4u);
    EXPECT_EQ(BarLibraries.BarFileValue3, 4);
    EXPECT_EQ(MeshSelection.SteelIndex, 3);
}

TEST_F(MeshSelectionTest, ACompanyFileSelectsTheMeshesWhoseNamesBeginWithItsLines) {
    testing_support::WriteFile(dir.File("DEMMA.HAS"), "Q1\r\nQ335-GENIS,x\r\n");
    ASSERT_TRUE(FillMeshSide());
    MeshSelection.Companies = {"GENEL", "DEMMA", "EMPTY", "NONE", "../x"};
    std::string message;
    // GENEL changes nothing.
    BarLibraries.MeshLibrary[3].MeshUsable = 1;
    EXPECT_TRUE(ChooseCompany(0, message));
    EXPECT_EQ(Selected(), "0010");
    // The prefix Q1 takes Q131 and Q188; the field ends at the comma.
    EXPECT_TRUE(ChooseCompany(1, message));
    EXPECT_EQ(Selected(), "1101");
    EXPECT_EQ(MeshCompanyName(), "DEMMA");
    EXPECT_EQ(MeshSelection.Lines[0].substr(38), "  \xF2");
    // An empty line selects every mesh.
    testing_support::WriteFile(dir.File("EMPTY.HAS"), "\r\nQ9\r\n");
    EXPECT_TRUE(ChooseCompany(2, message));
    EXPECT_EQ(Selected(), "1111");
    // A missing file keeps the selection and the company, and says so.
    EXPECT_FALSE(ChooseCompany(3, message));
    EXPECT_NE(message.find("NONE.HAS"), std::string::npos);
    EXPECT_EQ(Selected(), "1111");
    EXPECT_EQ(MeshCompanyName(), "EMPTY");
    // A name that is no plain file name is never opened.
    message.clear();
    EXPECT_FALSE(ChooseCompany(4, message));
    EXPECT_FALSE(message.empty());
    EXPECT_EQ(Selected(), "1111");
}

TEST_F(MeshSelectionTest, EnterWritesTheListsSelectionAsTheCompanysFile) {
    ASSERT_TRUE(FillMeshSide());
    ClickMeshLine(1, true);
    ClickMeshLine(3, true);
    std::string message;
    ASSERT_TRUE(SaveCompanyList("ORNEK", message)) << message;
    // Whole names without their trailing blanks, in table order.
    EXPECT_EQ(testing_support::ReadFile(dir.File("ORNEK.HAS")), "Q188\r\nQ335-GENIS\r\n");
    EXPECT_EQ(Selected(), "0101");
    EXPECT_EQ(MeshSelection.Companies.back(), "ORNEK");
    const std::size_t companies = MeshSelection.Companies.size();
    // The same name again adds no item; another case of it adds one and writes the same file.
    ASSERT_TRUE(SaveCompanyList("ORNEK", message));
    EXPECT_EQ(MeshSelection.Companies.size(), companies);
    ASSERT_TRUE(SaveCompanyList("ornek", message));
    EXPECT_EQ(MeshSelection.Companies.size(), companies + 1);
    EXPECT_FALSE(std::filesystem::exists(dir.File("ornek.HAS")));
    // A name with a folder in it is refused; nothing is written.
    EXPECT_FALSE(SaveCompanyList("../ESCAPE", message));
    EXPECT_FALSE(std::filesystem::exists(dir.File("../ESCAPE.HAS")));
    EXPECT_FALSE(SaveCompanyList("", message));
}

TEST_F(MeshSelectionTest, TheListTipShowsOnceUntilTheDialogsBackgroundIsCrossed) {
    EXPECT_EQ(MeshListMouseMove(100), 1);
    EXPECT_EQ(MeshListMouseMove(101), 0);
    EXPECT_EQ(MeshListMouseMove(102), 0);
    EXPECT_EQ(MeshListMouseMove(103), -1);
    EXPECT_EQ(MeshListMouseMove(200), 0);
    DialogMouseMove();
    EXPECT_EQ(MeshListMouseMove(201), 1);
}

TEST_F(MeshSelectionTest, TheLibraryReadAgainCountsOnlyItsOwnMeshes) {
    testing_support::WriteFile(dir.File("HASIR.LIB"), "\"Q131\",5,2.15,150,150,1,5,1,5,1.31,1.31,2.1\r\n");
    model::Model.FloorSteelClass = model::Model.BeamColumnSteelClass = 2;
    ReloadMeshLibrary();
    EXPECT_EQ(BarLibraries.MeshCount, 1);
    ASSERT_TRUE(FillMeshSide());
    EXPECT_EQ(MeshSelection.Lines.size(), 1u);
}

}  // namespace
}  // namespace virmon
