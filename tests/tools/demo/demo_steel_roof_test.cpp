// The steel roof of the demo project: the flag puts a truss and a roof cover
// over the top storey into the project text, read back where the storey
// plan reads them, and changes nothing else the generator writes.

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
#include "virmon/plan/steel_fields.h"

namespace demo {
namespace {

namespace fs = std::filesystem;
using namespace model;
using namespace virmon::steelfields;

// The tests write the demo project with and without its steel roof and read the text back into the
// global Model. The first looks at the result through the steelfields functions, which take
// 1-based truss, member and cover numbers, so it covers those functions as well as the text. The
// second compares the files of both folders byte for byte. Files must be closed between the two
// projects, and each spec is written into its own subfolder.
class DemoSteelRoof : public ::testing::Test {
protected:
    void SetUp() override {
        ResultFiles = ResultFileState{};
        SaveState = ProjectSaveState{};
    }
    void TearDown() override { rt::CloseAll(); }

    DemoResult GenerateAndRead(const BuildingSpec& spec, const std::string& sub) {
        DemoResult r = WriteDemoProject(dir.File(sub), spec);
        EXPECT_TRUE(r.ok) << r.message;
        ResetProjectModel();
        ReadProjectTextFile(r.projectPath);
        EXPECT_TRUE(Model.ProjectTextComplete);
        return r;
    }
    std::map<std::string, std::string> Files(const std::string& sub) {
        std::map<std::string, std::string> out;
        for (const auto& f : fs::directory_iterator(dir.File(sub)))
            out[f.path().filename().string()] = testing_support::ReadFile(f.path());
        return out;
    }

    testing_support::TempFolder dir;
};

TEST_F(DemoSteelRoof, TheTrussAndTheCoverReadBackWhereThePlanReadsThem) {
    BuildingSpec spec;
    spec.steelRoof = true;
    GenerateAndRead(spec, "roof");
    const int top = spec.storeys;
    // An assertion, as are the other counts that guard numbered access: the calls after it ask for
    // truss 1.
    ASSERT_EQ(TrussCount(), 1);
    EXPECT_EQ(TrussStorey(1), top);
    EXPECT_FLOAT_EQ(TrussStart(1).y, 2.0f);
    EXPECT_FLOAT_EQ(TrussEnd(1).x, 15.0f);
    ASSERT_EQ(TrussMemberCount(1), 9);
    int chords = 0;
    for (int m = 1; m <= TrussMemberCount(1); ++m)
        if (TrussMemberKind(1, m) == 1) {
            ++chords;
            // "HE 200 A" is exactly 8 characters long, so whatever follows it in the stored name
            // is ignored.
            EXPECT_EQ(TrussMemberProfile(1, m).substr(0, 8), "HE 200 A");
            EXPECT_EQ(TrussMemberStartCut(1, m), 50);
            // Three chords of 5.0 add up to 15.0, the same figure as the truss's end x.
            EXPECT_FLOAT_EQ(TrussMemberEnd(1, m) - TrussMemberStart(1, m), 5.0f);
        }
    // Without this count the loop would pass even if no member were of kind 1, since nothing would
    // be compared.
    EXPECT_EQ(chords, 3);

    ASSERT_EQ(CoverCount(), 1);
    EXPECT_EQ(CoverStorey(1), top);
    EXPECT_EQ(CoverKind(1), 0);
    EXPECT_EQ(CoverSagLines(1), 2);
    EXPECT_EQ(CoverPurlinProfile(1), 5);
    EXPECT_EQ(CoverRowCount(1), 5);
    // Only the difference in height is checked, so the slope is tested without relying on the
    // level of the storey.
    EXPECT_FLOAT_EQ(CoverCorner(1, 3).z - CoverCorner(1, 1).z, 0.5f);
    EXPECT_EQ(CoverBayCount(1), 2);
    EXPECT_FLOAT_EQ(CoverBay(1, 2).V2, 5.0f);
    ASSERT_EQ(CoverOpeningCount(1), 1);
    EXPECT_EQ(CoverOpening(1, 1).PointCount, 4);
}

TEST_F(DemoSteelRoof, WithoutTheFlagNothingChangesButTheProjectText) {
    const BuildingSpec plain;
    // The comparison rests on the flag being off by default; otherwise both projects would have
    // the roof.
    EXPECT_FALSE(plain.steelRoof);
    GenerateAndRead(plain, "plain");
    EXPECT_EQ(Model.SteelFrameCount + Model.SteelShellCount, 0);
    rt::CloseAll();
    BuildingSpec flagged;
    flagged.steelRoof = true;
    GenerateAndRead(flagged, "flagged");
    rt::CloseAll();
    const auto a = Files("plain"), b = Files("flagged");
    ASSERT_EQ(a.size(), b.size());
    for (const auto& [name, bytes] : a) {
        // Stops the test on a missing file, so that b.at(name) below cannot throw.
        ASSERT_EQ(b.count(name), 1u) << name;
        // The project text must differ, which shows that the flag had an effect; each other file
        // must be identical.
        if (name == "DEMO.ZO4") EXPECT_NE(bytes, b.at(name));
        else EXPECT_EQ(bytes, b.at(name)) << name;
    }
}

}  // namespace
}  // namespace demo
