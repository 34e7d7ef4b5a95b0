// The printing program's start-up and the profile lists of its program
// folder. It reads the steel profile list before the project text, as the
// viewer does: the project text reader moves the numbers of the user's own
// profiles (the group rows after the list) by the length of the list now
// installed, so both programs see a steel column's profile at the same row.
// A deck plate list longer than its table ends the start-up with the
// processing error.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "common/helpers/language_state.h"
#include "common/helpers/steel_profile_state.h"
#include "dralip/engine/chapter_registry.h"
#include "dralip/startup/print_startup.h"
#include "model/libraries/profile_lists.h"
#include "model/project/project_model.h"
#include "model/project/project_text.h"
#include "model/project/working_folder.h"
#include "model/settings/options_file.h"
#include "model/settings/viewer_settings.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"
#include "tools/demo/demo_project.h"
#include "support/environment.h"

namespace dralip::test {
namespace {

constexpr int WrittenListLength = 150;  // the analysis program's list
constexpr int GroupProfile = WrittenListLength + 2;  // its second group row

// A profile list of `rows` profiles: the shipped list's first profile again
// and again under names of their own.
std::string ProfileList(int rows) {
    std::string text;
    for (int i = 1; i <= rows; ++i)
        text += "\"USER " + std::to_string(i) + "\"\r\n1,80,46,3.8,5.2,5,0,0,0,0,0\r\n"
                "7.6434,6.0001,80.1358,20.0339,3.2379,8.4871,3.6901,1.0537,0,0,0\r\n";
    return text;
}

class PrinterProfileListsStartup : public ::testing::Test {
protected:
    void SetUp() override {
        settings = dir.File("settings");
        testing_support::SetEnvironment("ZOV_SETTINGS_DIR", settings.c_str());
        program = dir.File("program");
        data = dir.File("data");
        ASSERT_TRUE(demo::WriteProgramFolder(program, data, demo::DefaultDataSource()).ok);
        demo::BuildingSpec spec;
        spec.steelColumns = true;
        const demo::DemoResult r = demo::WriteDemoProject(data, spec, "DEMO.ZO4", program + "/ZOVCARD.OPS");
        ASSERT_TRUE(r.ok) << r.message;
        RewriteWithALongerList();
        common::Language = common::LanguageState{};
        ClearChapterRegistry();
    }
    void TearDown() override {
        ClearChapterRegistry();
        rt::CloseAll();
    }

    // A fresh process: the model and the profile tables empty.
    static void FreshProcess() {
        rt::CloseAll();
        model::ResetProjectModel();
        common::SteelProfiles = common::SteelProfileState{};
        model::Paths = model::ProjectPaths{};
        model::Options = model::OptionsState{};
    }

    void ReadDemoText() {
        model::Paths.ProgramFolder = program;
        model::ReadWorkingDir();
        ASSERT_TRUE(model::ReadOptions());
        model::FormProjectPaths();
        model::ReadProjectText(model::Paths.ProjectPath);
    }

    // The project as the analysis program writes it with a list of 150
    // profiles installed: the header's list length is 150, and the encased
    // top-storey column takes the list's second group profile, row 152.
    void RewriteWithALongerList() {
        const std::string analysis = dir.File("analysis");
        std::filesystem::create_directories(analysis);
        testing_support::WriteFile(analysis + "/ZOVprofil.lst", ProfileList(WrittenListLength));
        FreshProcess();
        model::Paths.ProgramFolder = analysis;
        model::ReadProfileLists();
        ASSERT_EQ(model::SteelProfileCount(), WrittenListLength);
        ReadDemoText();
        const model::ProjectModel& m = model::Model;
        for (int c = 1; c <= m.ColumnTotal; ++c) {
            model::ColumnEntry& e = model::Model.ColumnTable[c];
            if (e.ProfileNumber == 0) continue;
            const int node = e.Number % m.ColumnDivisor;
            if (m.NodeTable[node].Kind != 0) {
                e.ProfileNumber = GroupProfile;
                encased = c;
            } else {
                bare.push_back(c);
            }
        }
        ASSERT_GT(encased, 0);
        ASSERT_FALSE(bare.empty());
        model::WriteProjectText(model::Paths.ProjectPath);
        FreshProcess();
    }

    std::vector<int> ProfileNumbers() const {
        std::vector<int> numbers;
        for (int c = 1; c <= model::Model.ColumnTotal; ++c) numbers.push_back(model::Model.ColumnTable[c].ProfileNumber);
        return numbers;
    }

    testing_support::TempFolder dir;
    std::string settings, program, data;
    int encased = 0;
    std::vector<int> bare;
};

TEST_F(PrinterProfileListsStartup, ViewerAndPrinterMoveAUserProfileToTheSameRow) {
    // The viewer: its settings step reads the shipped list (83 profiles),
    // then the project text. The file's list was 150 long, so the group
    // profile 152 becomes 152 - 150 + 83 = 85; profile 11 ("IPE 300") of
    // the bare steel columns lies within the list and stays.
    model::Paths.ProgramFolder = program;
    model::ReadRegistrySettings(1280);
    ASSERT_EQ(model::SteelProfileCount(), 83);
    ReadDemoText();
    EXPECT_EQ(model::Model.ProfileListCount, WrittenListLength);
    EXPECT_EQ(model::Model.ColumnTable[encased].ProfileNumber, 85);
    for (int c : bare) EXPECT_EQ(model::Model.ColumnTable[c].ProfileNumber, 11) << "column " << c;
    const std::vector<int> viewer = ProfileNumbers();

    // The printer in a process of its own.
    FreshProcess();
    const StartResult s = StartPrinter(program);
    ASSERT_EQ(s.Outcome, StartOutcome::Started) << s.ErrorNumber << " " << s.ErrorDescription;
    EXPECT_EQ(model::SteelProfileCount(), 83);
    EXPECT_EQ(model::Model.ColumnTable[encased].ProfileNumber, 85);
    for (int c : bare) EXPECT_EQ(model::Model.ColumnTable[c].ProfileNumber, 11) << "column " << c;
    EXPECT_EQ(ProfileNumbers(), viewer);
}

// The deck plate table holds 20 rows: reading the 21st is a read error
// (subscript out of range, 9) that ends the start-up.
TEST_F(PrinterProfileListsStartup, ADeckPlateListOfMoreThanTwentyRowsEndsTheStartUp) {
    std::string deck;
    for (int i = 1; i <= 21; ++i) deck += "DECK" + std::to_string(i) + ",1,2,3,4,5\r\n";
    testing_support::WriteFile(program + "/DeckPlate.lst", deck);
    const StartResult s = StartPrinter(program);
    EXPECT_EQ(s.Outcome, StartOutcome::Failed);
    EXPECT_EQ(s.ErrorNumber, 9);
    EXPECT_NE(s.ErrorDescription.find("DeckPlate.lst"), std::string::npos) << s.ErrorDescription;
}

}  // namespace
}  // namespace dralip::test
