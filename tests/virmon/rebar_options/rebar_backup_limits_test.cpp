// The backup keeps the first 10000 slabs, 30000 beams and 15000 columns of
// their tables, however many more the tables hold.

#include <gtest/gtest.h>

#include <cstdint>

#include "demo_results.h"
#include "model/project/project_model.h"
#include "model/results/rebar_backup_file.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"
#include "virmon/rebar_options/rebar_backup.h"

namespace virmon {
namespace {

using model::Model;

class RebarBackupLimits : public ::testing::Test {
protected:
    void SetUp() override { testing_support::OpenDemoResults(dir); }
    void TearDown() override {
        rt::Files.CloseAll();
        model::ResetProjectModel();
    }
    testing_support::TempFolder dir;
};

int EntriesOfKind(const model::RebarBackup& b, int kind) {
    int n = 0;
    for (const model::BackupEntry& e : b.Entries) n += e.Kind == kind ? 1 : 0;
    return n;
}

// Every table filled one entry past its limit (the new entries copies of the
// first): the backup still holds limit entries of the kind.
TEST_F(RebarBackupLimits, OnlyTheFirstMembersOfALongTableAreKept) {
    for (std::int32_t i = 1; i <= 10001; ++i)
        if (Model.FloorTable[i].Number == 0) Model.FloorTable[i] = Model.FloorTable[1];
    for (std::int32_t i = 1; i <= 30001; ++i)
        if (Model.BeamTable[i].Number == 0) Model.BeamTable[i] = Model.BeamTable[1];
    for (std::int32_t i = 1; i <= 15001; ++i)
        if (Model.ColumnTable[i].Number == 0) Model.ColumnTable[i] = Model.ColumnTable[1];
    BackupNotes notes;
    const model::RebarBackup b =
        CollectRebarBackup(model::BackupSlabs | model::BackupBeams | model::BackupColumns, notes);
    EXPECT_EQ(EntriesOfKind(b, model::SlabEntry), 10000);
    EXPECT_EQ(EntriesOfKind(b, model::BeamEntryKind), 30000);
    EXPECT_EQ(EntriesOfKind(b, model::ColumnEntryKind), 15000);
}

}  // namespace
}  // namespace virmon
