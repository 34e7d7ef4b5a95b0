// The new members of the demo's retrofit project: the project text gives
// them the project's concrete and no wrap, the survey (".MED") and the
// member performance codes leave them out, and their column design records
// are those of a new building; every other member stays existing.

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "model/project/project_model.h"
#include "model/project/project_save.h"
#include "model/project/project_text.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"
#include "tools/demo/demo_files.h"
#include "tools/demo/demo_project.h"

namespace demo {
namespace {

using namespace model;

template <typename R>
R RecordAt(const std::string& bytes, int n) {
    R r;
    if (static_cast<std::size_t>(n) * R::Size <= bytes.size()) std::memcpy(r.data(), bytes.data() + (n - 1) * R::Size, R::Size);
    return r;
}

class DemoNewMembers : public ::testing::Test {
protected:
    void SetUp() override {
        ResultFiles = ResultFileState{};
        SaveState = ProjectSaveState{};
    }
    void TearDown() override { rt::CloseAll(); }
    testing_support::TempFolder dir;
};

TEST_F(DemoNewMembers, OnlyTheChosenMembersAreNew) {
    BuildingSpec spec;
    spec.existing = spec.newMembers = true;
    const DemoResult r = WriteDemoProject(dir.File("retrofit"), spec);
    ASSERT_TRUE(r.ok) << r.message;
    BuildingSpec fresh;
    const DemoResult n = WriteDemoProject(dir.File("new"), fresh);
    ASSERT_TRUE(n.ok) << n.message;
    const DemoBuilding b = BuildDemoBuilding(spec);
    ResetProjectModel();
    ReadProjectTextFile(r.projectPath);
    ASSERT_TRUE(Model.ProjectTextComplete);

    // K207..K209 on the back X line of storey 2, the Y panel P210 of its
    // left line, and the columns S209 and S210 at the line's left end.
    std::set<int> newBeams, newColumns;
    for (int k = 1; k <= b.BeamCount(); ++k)
        if (Model.BeamTable[k].MaterialNumber == 0) newBeams.insert(Model.BeamTable[k].Number);
    for (int k = 1; k <= b.ColumnCount(); ++k)
        if (Model.ColumnTable[k].MaterialNumber == 0) newColumns.insert(Model.ColumnTable[k].Number);
    EXPECT_EQ(newBeams, (std::set<int>{207, 208, 209, 210}));
    EXPECT_EQ(newColumns, (std::set<int>{209, 210}));
    EXPECT_NE(b.beams[static_cast<std::size_t>(b.YBeam(2, 0, 0))].panel, 0);

    const std::string med = ReadBytes(r.basePath + ".MED"), bea = ReadBytes(r.basePath + ".BEA"), col = ReadBytes(r.basePath + ".COL");
    const std::string smx = ReadBytes(r.basePath + ".SMX"), freshSmx = ReadBytes(n.basePath + ".SMX");
    std::set<int> surveyed;
    for (int k = 1; static_cast<std::size_t>(k) * MedRecord::Size <= med.size(); ++k)
        surveyed.insert(RecordAt<MedRecord>(med, k).Get(MedRecord::MemberKey));
    for (int k = 1; k <= b.BeamCount(); ++k) {
        const bool isNew = Model.BeamTable[k].MaterialNumber == 0;
        EXPECT_EQ(surveyed.count(k), isNew ? 0u : 1u) << "beam " << k;
        EXPECT_EQ(RecordAt<BeamRecord>(bea, k).Get(BeamRecord::MemberPerformance) == 0, isNew) << "beam " << k;
        if (isNew) {
            EXPECT_EQ(Model.BeamTable[k].PerformanceCode, 0.0f) << k;
        }
    }
    // The last column's survey record is left blank on purpose (a member without one).
    for (int k = 1; k < b.ColumnCount(); ++k) {
        const bool isNew = Model.ColumnTable[k].MaterialNumber == 0;
        EXPECT_EQ(surveyed.count(10000 + k), isNew ? 0u : 1u) << "column " << k;
        EXPECT_EQ(RecordAt<VerticalMemberRecord>(col, k).Get(VerticalMemberRecord::MemberPerformance) == 0, isNew) << "column " << k;
        const VerticalRebarRecord mine = RecordAt<VerticalRebarRecord>(smx, k), theirs = RecordAt<VerticalRebarRecord>(freshSmx, k);
        if (isNew) {
            EXPECT_EQ(std::memcmp(mine.data(), theirs.data(), VerticalRebarRecord::Size), 0) << "column " << k;
        } else {
            EXPECT_NE(mine.Get(VerticalRebarRecord::DesignCombinationCode(2)), theirs.Get(VerticalRebarRecord::DesignCombinationCode(2))) << k;
        }
    }
    EXPECT_EQ(surveyed.count(0), 1u);
}

}  // namespace
}  // namespace demo
