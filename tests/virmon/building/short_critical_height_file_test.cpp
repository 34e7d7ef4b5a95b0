// A wall past the bar ratio limit of its end zone whose critical height
// record lies past the end of a short ".HCR" file: the record reads as
// zeros, so the storey's height is at or above it and the stored critical
// height rises to it (the record is written); the wall is not failed.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/helper_copies.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "support/environment.h"
#include "support/temp_folder.h"
#include "virmon/building/building_services.h"
#include "virmon/building/insufficient_list.h"
#include "virmon/building/member_check.h"
#include "virmon/checks/column_capacities.h"
#include "virmon/startup/project_values.h"

namespace virmon {
namespace {

using model::Model;
using C = model::VerticalMemberRecord;
using S = model::VerticalRebarRecord;
using H = model::WallCriticalHeightRecord;

// Runs against a fresh demo project opened with the failing-members switch. The open files, result
// state and check lists are globals, so they are reset on both sides of the test.
class ShortCriticalHeightFile : public ::testing::Test {
protected:
    testing_support::TempFolder dir;
    void SetUp() override {
        testing_support::SetEnvironment("ZOV_SETTINGS_DIR", dir.File("settings").c_str());
        rt::Files.CloseAll();
        ASSERT_TRUE(testing_support::OpenDemoProject(dir, {"--failing-members"}));
        model::RefreshHelperCopies();
        model::ResultFiles = model::ResultFileState{};
        model::ResultFileContext context{model::Paths.ProjectBasePath, 0, 0};
        ASSERT_EQ(model::OpenResultFileSet(context), model::ResultLengthStatus::Ok);
        model::PrepareElementRecords();
        LoadProjectValues();
        BuildingChecks = BuildingCheckState{};
        InsufficientList = InsufficientListState{};
    }
    void TearDown() override {
        // The fixture's folder member is destroyed after this call, so no project file is still
        // open when its destructor runs.
        rt::Files.CloseAll();
        InsufficientList = InsufficientListState{};
        BuildingChecks = BuildingCheckState{};
    }
};

TEST_F(ShortCriticalHeightFile, ARecordPastTheEndReadsAsZeroAndIsRaised) {
    // A local copy: the option bits and ratio limit changed below reach the check only through
    // this argument, so they need no restoring.
    MemberCheckValues v = MemberCheckValuesOfProject();
    ASSERT_TRUE(v.CriticalHeightFileOpen);
    std::int32_t i = 0;
    // Takes the first wall that meets every condition; i stays 0 when none does, which the
    // assertion after the loop catches.
    for (std::int32_t c = 1; c <= Model.ColumnCount && i == 0; ++c) {
        C col;
        rt::Get(model::ColumnFileNo, c, col);
        if (model::PreparedMembers.Columns[c].WallDirection > 0 && ColumnSectionKindOf(c) == 1 &&
            col.Get(C::CriticalHeightMark) == 0 && Model.ColumnTable[c].Number / Model.ColumnDivisor >= 1)
            i = c;
    }
    ASSERT_GT(i, 0);
    const model::ColumnEntry& e = Model.ColumnTable[i];
    // A number is storey x divisor + position: with a divisor of 100, 203 is storey 2, position 3.
    // The position is also the record number in the height file, so it must be at least 1.
    const std::int32_t storey = e.Number / Model.ColumnDivisor, position = e.Number - storey * Model.ColumnDivisor;
    ASSERT_GE(position, 1);
    const double h = Model.StoreyTable[storey].Level - v.SeismicBaseLevel;
    ASSERT_GE(h, 0);
    v.ColumnOptionBits = 2;
    // Four 16 mm bars are about 8 cm2, over this limit for any section smaller than 8 million cm2.
    v.MaxReinforcementRatio = 1e-6;
    S s;
    rt::Get(model::VerticalRebarFileNo, i, s);
    s.Set(S::MainBarCount, std::int16_t{4});
    s.Set(S::MainBarDiameter, std::int16_t{16});
    // Zeroed beforehand, so zeros read back after the check show that it stored no failing values
    // here.
    s.Set(S::CaseConcreteValueX(2), 0.0f);
    s.Set(S::CaseConcreteValueY(2), 0.0f);
    s.Set(S::CheckFlags, std::int16_t{0});
    rt::Put(model::VerticalRebarFileNo, i, s);
    // Members at the same position on other storeys share the height record. Without bars they
    // have no ratio to exceed the limit, which leaves wall i alone to raise it.
    for (std::int32_t c = 1; c <= Model.ColumnCount; ++c) {
        if (c == i || Model.ColumnTable[c].Number % Model.ColumnDivisor != position) continue;
        S other;
        rt::Get(model::VerticalRebarFileNo, c, other);
        other.Set(S::MainBarCount, std::int16_t{0});
        rt::Put(model::VerticalRebarFileNo, c, other);
    }
    // The file ends just before the wall's record.
    const std::string path = model::Paths.ProjectBasePath + ".HCR";
    rt::Close(model::WallCriticalHeightFileNo);
    // For position 3 this keeps 32 bytes, records 1 and 2. The file is closed around the cut and
    // reopened under the same number, because the check reads it through that number.
    std::filesystem::resize_file(path, static_cast<std::uintmax_t>(position - 1) * 16);
    rt::Open(model::WallCriticalHeightFileNo, path, rt::OpenMode::Random, 16);
    ClearInsufficientList();
    CheckColumnSections(v);
    S after;
    rt::Get(model::VerticalRebarFileNo, i, after);
    EXPECT_EQ(after.Get(S::CaseConcreteValueX(2)), 0.0f);
    EXPECT_EQ(after.Get(S::CaseConcreteValueY(2)), 0.0f);
    EXPECT_EQ(BuildingChecks.ColumnStatus[i] & 16, 0);
    // The length proves the record was written: a read past the end would only give zeros.
    EXPECT_GE(rt::LOF(model::WallCriticalHeightFileNo), static_cast<long long>(position) * 16);
    H hcr;
    rt::Get(model::WallCriticalHeightFileNo, position, hcr);
    EXPECT_FLOAT_EQ(hcr.Get(H::CriticalHeight), static_cast<float>(h));
}

}  // namespace
}  // namespace virmon
