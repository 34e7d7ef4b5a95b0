// The steel parts of the demo project: the flag puts end parts, bolts,
// plate shapes, a truss with gusset plates, covers and braced panels into
// the project text, read back as written, and changes nothing else the
// generator writes.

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

class DemoSteelParts : public ::testing::Test {
protected:
    void SetUp() override {
        ResultFiles = ResultFileState{};
        SaveState = ProjectSaveState{};
    }
    void TearDown() override { rt::CloseAll(); }

    void GenerateAndRead(const BuildingSpec& spec, const std::string& sub) {
        DemoResult r = WriteDemoProject(dir.File(sub), spec);
        ASSERT_TRUE(r.ok) << r.message;
        ResetProjectModel();
        ReadProjectTextFile(r.projectPath);
        EXPECT_TRUE(Model.ProjectTextComplete);
    }
    std::map<std::string, std::string> Files(const std::string& sub) {
        std::map<std::string, std::string> out;
        for (const auto& f : fs::directory_iterator(dir.File(sub)))
            out[f.path().filename().string()] = testing_support::ReadFile(f.path());
        return out;
    }

    testing_support::TempFolder dir;
};

TEST_F(DemoSteelParts, TheTablesReadBackAsWritten) {
    BuildingSpec spec;
    spec.steelParts = true;
    GenerateAndRead(spec, "parts");
    // End parts: three of the first beam's start, one of its end, one of
    // the second beam, and the columns' four.
    EXPECT_EQ(Model.SteelMemberCount, 3 + 1 + 1 + 4);
    EXPECT_EQ(Model.SteelItemCount, 4 + 1 + 1 + 2 + 1 + 4 + 4 + 2);
    EXPECT_EQ(Model.SteelGroupCount, 3);
    const SteelMemberEntry& plate = Model.SteelMemberTable[1];
    EXPECT_EQ(plate.Name.substr(0, 8), "1#160x12");
    EXPECT_EQ(plate.V5, 1);    // in the cut plane
    EXPECT_EQ(plate.V6, 300);  // length
    EXPECT_EQ(plate.V8, 12);   // thickness
    EXPECT_FLOAT_EQ(plate.V13, 1.0f);
    const SteelItemEntry& bolt = Model.SteelItemTable[1];
    EXPECT_EQ(bolt.V1, 100001);
    EXPECT_EQ(bolt.V2, 16);
    EXPECT_FLOAT_EQ(bolt.V11, -80.0f);
    EXPECT_EQ(Model.SteelGroupTable[1].PartCount, 6);
    // The truss: its members and plates.
    ASSERT_EQ(Model.SteelFrameCount, 1);
    const SteelFrameEntry& t = Model.SteelFrameTable[1];
    EXPECT_EQ(t.SectionCount, 26);
    EXPECT_EQ(t.JointCount, 5);
    EXPECT_EQ(t.StoreyIndex, spec.storeys);
    EXPECT_FLOAT_EQ(t.V10, 50.0f);
    EXPECT_EQ(t.V14, 100);
    EXPECT_EQ(t.Sections[3].V18, 450);
    EXPECT_EQ(t.Joints[3].RowCountA, 6);
    EXPECT_EQ(t.Joints[3].RowCountB, 3);
    EXPECT_EQ(t.Joints[5].V6, 1);
    // The steel columns and beams.
    int steelBeams = 0, columnsWithParts = 0;
    for (int r = 1; r <= Model.BeamCount; ++r) steelBeams += Model.BeamTable[r].V27 > 0;
    for (int c = 1; c <= Model.ColumnCount; ++c) columnsWithParts += Model.ColumnTable[c].V18 + Model.ColumnTable[c].V19 > 0;
    EXPECT_EQ(steelBeams, 2);
    EXPECT_EQ(columnsWithParts, 2);
    // The gable's two covers and the wall, with their purlins, braces and plates.
    ASSERT_EQ(Model.SteelShellCount, 3);
    const SteelShellEntry& front = Model.SteelShellTable[1];
    EXPECT_EQ(front.ValueCount, 5);
    EXPECT_FLOAT_EQ(front.Values[5], 2.15f);
    EXPECT_EQ(front.V10, 2);
    EXPECT_EQ(front.RowCountC, 3);
    EXPECT_FLOAT_EQ(front.RowsC[3].V2, 9.0f);
    EXPECT_EQ(front.RowsC[1].V3, 16);
    EXPECT_EQ(front.RowCountD, 2);
    EXPECT_EQ(front.RowsD[2].PointCount, 6);
    EXPECT_EQ(front.V31, 10);
    EXPECT_EQ(front.StoreyIndex, spec.storeys);
    const SteelShellEntry& back = Model.SteelShellTable[2];
    EXPECT_EQ(back.V9, 2);
    EXPECT_EQ(back.ValueCount, 0);
    EXPECT_FLOAT_EQ(back.V2, 1.5f);
    EXPECT_EQ(back.V47, 1);
    EXPECT_FLOAT_EQ(back.V48, 1.0f);
    EXPECT_FLOAT_EQ(back.V49, -0.3f);
    const SteelShellEntry& wall = Model.SteelShellTable[3];
    EXPECT_EQ(wall.V9, 1);
    EXPECT_EQ(wall.V4, 71);
    EXPECT_EQ(wall.V11, 1);
    EXPECT_EQ(wall.V24, 1);
    // The braced panels: X bracing with three plates, chevron with one.
    ASSERT_EQ(Model.SteelDetailCount, 2);
    const SteelDetailEntry& x = Model.SteelDetailTable[1];
    EXPECT_EQ(x.V2, 0);
    EXPECT_EQ(x.RowCountE, 3);
    EXPECT_EQ(x.RowsE[3].PointCount, 2);
    EXPECT_EQ(x.V14, 68);
    EXPECT_FLOAT_EQ(x.V19, 0.05f);
    EXPECT_EQ(x.V20, spec.storeys);
    EXPECT_FLOAT_EQ(x.Reals[13], 0.1f);
    const SteelDetailEntry& chevron = Model.SteelDetailTable[2];
    EXPECT_EQ(chevron.V2, 1);
    EXPECT_EQ(chevron.RowCountE, 1);
    EXPECT_FLOAT_EQ(chevron.V19, -0.05f);
}

TEST_F(DemoSteelParts, WithoutTheFlagNothingChangesButTheProjectText) {
    BuildingSpec plain;
    plain.steelColumns = true;
    GenerateAndRead(plain, "plain");
    EXPECT_EQ(Model.SteelMemberCount + Model.SteelFrameCount + Model.SteelShellCount + Model.SteelDetailCount, 0);
    rt::CloseAll();
    BuildingSpec flagged = plain;
    flagged.steelParts = true;
    GenerateAndRead(flagged, "flagged");
    rt::CloseAll();
    const auto a = Files("plain"), b = Files("flagged");
    ASSERT_EQ(a.size(), b.size());
    for (const auto& [name, bytes] : a) {
        ASSERT_EQ(b.count(name), 1u) << name;
        if (name == "DEMO.ZO4") EXPECT_NE(bytes, b.at(name));
        else EXPECT_EQ(bytes, b.at(name)) << name;
    }
}

}  // namespace
}  // namespace demo
