// The special members of the demo project: the flag puts a steel beam, a
// jacketed masonry panel and a panel on an isolator into the project text,
// and changes nothing else the generator writes.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "model/project/project_model.h"
#include "model/project/project_save.h"
#include "model/project/project_text.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"
#include "tools/demo/demo_project.h"

namespace demo {
namespace {

namespace fs = std::filesystem;
using namespace model;

// The tests write the demo project with and without its special members and read the text back
// into the global Model. Scan then picks the special beams out of Model.BeamTable by their fields
// alone, and the first test compares their places with those BuildDemoBuilding gives for the same
// spec. The second test compares the two output folders file by file through Files. Each project
// goes into its own subfolder, and the globals are reset in SetUp and before each read.
class DemoSpecialMembers : public ::testing::Test {
protected:
    void SetUp() override {
        ResultFiles = ResultFileState{};
        SaveState = ProjectSaveState{};
    }
    void TearDown() override { rt::CloseAll(); }

    // Writes the project into folder `sub` and reads its text back.
    DemoResult GenerateAndRead(const BuildingSpec& spec, const std::string& sub) {
        DemoResult r = WriteDemoProject(dir.File(sub), spec);
        // An ASSERT_ macro cannot be used in a function that returns a value, so failures are only
        // recorded and the reading goes on.
        EXPECT_TRUE(r.ok) << r.message;
        ResetProjectModel();
        ReadProjectTextFile(r.projectPath);
        EXPECT_TRUE(Model.ProjectTextComplete);
        return r;
    }
    // Every file of a folder by name.
    std::map<std::string, std::string> Files(const std::string& sub) {
        // Keyed by bare file name, without the folder, so that the maps of two folders can be
        // compared entry by entry.
        std::map<std::string, std::string> out;
        for (const auto& f : fs::directory_iterator(dir.File(sub)))
            out[f.path().filename().string()] = testing_support::ReadFile(f.path());
        return out;
    }

    testing_support::TempFolder dir;
};

// For the three kinds 0 means none found, a positive value is the index in the beam table, and -1
// means more than one was found; others is a plain count.
struct Found {
    int steel = 0, brick = 0, isolated = 0, others = 0;
};

Found Scan() {
    Found f;
    for (int k = 1; k <= Model.BeamCount; ++k) {
        const BeamEntry& e = Model.BeamTable[k];
        // The order matters: the steel beam also has V24, V31 and V33 set, and the masonry panel
        // has V9, so both must be caught before the last branch or they would be counted as
        // others.
        if (e.ProfileNumber > 0) f.steel = f.steel ? -1 : k;
        else if (e.V25 != 0) f.brick = f.brick ? -1 : k;
        else if (e.V47 != 0) f.isolated = f.isolated ? -1 : k;
        else if (e.V24 || e.V31 || e.V33 || e.V35 != 0 || e.V9) ++f.others;
    }
    return f;
}

TEST_F(DemoSpecialMembers, TheFlagPutsTheThreeMembersIntoTheProjectText) {
    for (const bool existing : {false, true}) {
        BuildingSpec spec;
        spec.existing = existing;
        spec.specialMembers = true;
        const DemoBuilding b = BuildDemoBuilding(spec);
        GenerateAndRead(spec, existing ? "e" : "n");
        const Found f = Scan();
        // These are assertions because the indexes are used on the tables below; a missing (0) or
        // repeated (-1) member stops the test here.
        ASSERT_EQ(f.steel, b.XBeam(spec.storeys, 0, 1)) << existing;
        ASSERT_EQ(f.brick, b.YBeam(spec.storeys, spec.baysX, 0)) << existing;
        ASSERT_EQ(f.isolated, b.XBeam(2, spec.baysX - 1, 0)) << existing;
        EXPECT_EQ(f.others, 0);

        const BeamEntry& s = Model.BeamTable[f.steel];
        EXPECT_EQ(s.ProfileNumber, 11);
        EXPECT_EQ(s.V15, 0);
        EXPECT_EQ(s.V31, 20406);
        EXPECT_EQ(s.V24, 101);
        // Supported by the columns under its ends, 10 mm off their faces.
        const Beam& line = b.beams[f.steel];
        // The beam stores the columns' numbers, not their table indexes, so the index from the
        // building is first turned into a number. Two zeros would also match, hence the check that
        // V33 is positive.
        EXPECT_EQ(s.V33, Model.ColumnTable[line.startColumn].Number);
        EXPECT_EQ(s.V34, Model.ColumnTable[line.endColumn].Number);
        EXPECT_GT(s.V33, 0);
        // The size is in centimetres and the result in metres, so dividing by 200 gives half the
        // column: a size of 40 gives 0.20 + 0.01 = 0.21.
        EXPECT_NEAR(s.V35, b.columns[line.startColumn].size / 200.0 + 0.01, 1e-6);
        EXPECT_NEAR(s.V36, b.columns[line.endColumn].size / 200.0 + 0.01, 1e-6);

        // The masonry panel stands on a masonry material, also in the
        // existing building, whose one material is its tested concrete.
        const BeamEntry& m = Model.BeamTable[f.brick];
        EXPECT_EQ(m.V15, 1);
        EXPECT_EQ(m.V25, 305);
        EXPECT_EQ(m.V9, 20);
        EXPECT_EQ(m.Depth, 300);
        // Checked against both ends of the table, which counts from 1, before the number is used
        // as an index.
        ASSERT_GE(m.MaterialNumber, 1);
        ASSERT_LE(m.MaterialNumber, Model.MaterialCount);
        EXPECT_EQ(static_cast<int>(Model.MaterialTable[m.MaterialNumber].SteelClass), 6) << existing;
        EXPECT_EQ(Model.MaterialCount, 2);
        if (existing) {
            EXPECT_FLOAT_EQ(Model.MaterialTable[1].MaterialConcreteStrength, 160);
        }

        const BeamEntry& i = Model.BeamTable[f.isolated];
        EXPECT_EQ(i.V15, 1);
        EXPECT_EQ(i.V47, 10100);
        EXPECT_EQ(i.Width, 25);
        EXPECT_EQ(i.MaterialNumber, existing ? 1 : 0);
    }
}

TEST_F(DemoSpecialMembers, WithoutTheFlagNothingChangesButTheProjectText) {
    const BuildingSpec plain;
    EXPECT_FALSE(plain.specialMembers);
    GenerateAndRead(plain, "plain");
    const Found f = Scan();
    EXPECT_EQ(f.steel + f.brick + f.isolated + f.others, 0);
    rt::CloseAll();

    BuildingSpec flagged;
    flagged.specialMembers = true;
    GenerateAndRead(flagged, "flagged");
    // The files are closed before their bytes are read and compared.
    rt::CloseAll();
    const auto a = Files("plain"), b = Files("flagged");
    // Equal counts, together with every name of one folder being present in the other, mean that
    // both folders hold the same set of files.
    ASSERT_EQ(a.size(), b.size());
    for (const auto& [name, bytes] : a) {
        ASSERT_EQ(b.count(name), 1u) << name;
        if (name == "DEMO.ZO4") EXPECT_NE(bytes, b.at(name));
        else EXPECT_EQ(bytes, b.at(name)) << name;
    }
}

}  // namespace
}  // namespace demo
