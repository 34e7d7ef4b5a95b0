// A click on a member of the 3D view opens its sheet: slabs, beams,
// foundations through their ".THE" record, piles only with pile results;
// slab-beam rows are named "M" even when they are panels.

#include <gtest/gtest.h>

#include <cstdlib>
#include <exception>
#include <vector>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/view3d/pick_dispatch.h"
#include "virmon/view3d/pick_labels.h"
#include "virmon/view3d/result_sheet_services.h"
#include "virmon/view3d/scene_state.h"
#include "virmon/view3d/view3d_services.h"
#include "support/environment.h"

namespace {

using namespace virmon;
using model::Model;

class PickDispatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::SetEnvironment("ZOV_SETTINGS_DIR", folder.Path().c_str());
        Scene = Scene3DState{};
        View3D = View3DState{};
        model::ResetProjectModel();
        model::ResultFiles = model::ResultFileState{};
        ResultSheetCalls = ResultSheetCallState{};
        MainState = MainWindowState{};
    }
    void TearDown() override { rt::CloseAll(); }
    // One hit on list `list`, clicked.
    void Click(std::int32_t list) {
        std::vector<std::uint32_t> b = {1u, 10u, 10u, static_cast<std::uint32_t>(list)};
        b.resize(64, 0);
        std::int32_t hits = 1, open = 1;
        DispatchPickResult(hits, b, open);
    }
    testing_support::TempFolder folder;
};

TEST_F(PickDispatchTest, AFoundationOpensByItsRecordNumber) {
    // ".THE" records: 1 a continuous footing 1, 2 a single footing 3, 3 a
    // single footing 1. Single footing 1 (kind code 8 = record kind 2 + 6)
    // is record 3; the current member keeps the index within its table.
    rt::Open(model::FoundationFileNo, folder.File("P.THE"), rt::OpenMode::Random, model::FoundationRecordLength);
    const std::pair<std::int16_t, std::int16_t> records[] = {{1, 1}, {2, 3}, {2, 1}};
    for (int k = 0; k < 3; ++k) {
        model::FoundationRecord f;
        f.Set(model::FoundationRecord::FoundationKind, records[k].first);
        f.Set(model::FoundationRecord::FoundationNumber, records[k].second);
        rt::Put(model::FoundationFileNo, k + 1, f);
    }
    model::ResultFiles.FoundationRecordCount = 3;
    Model.SingleFootingTable[1].Label = "SF1  ";
    RecordList(2, PickKind::SingleFooting, 1, 1, 0, 0, 0);
    // The panel itself goes on to read result files this test has not
    // written; it is called (and noted) first.
    try {
        Click(2);
    } catch (const std::exception&) {
    }
    EXPECT_EQ(ResultSheetCalls.Calls, 1);
    EXPECT_EQ(ResultSheetCalls.LastSheet, "foundation");
    EXPECT_EQ(ResultSheetCalls.LastArgument, 3);
    EXPECT_EQ(MainState.CurrentMemberKind, 8);
    EXPECT_EQ(MainState.CurrentMemberNumber, 1);
    EXPECT_EQ(View3D.PickLabel, "SF1");
}

TEST_F(PickDispatchTest, APileOpensItsSheetOnlyWithPileResults) {
    RecordList(2, PickKind::Pile, 7, 1, 0, 0, 0);
    for (const std::int32_t records : {0, 1}) {
        ResultSheetCalls = ResultSheetCallState{};
        model::ResultFiles.PileRecordCount = records;
        Click(2);
        EXPECT_EQ(View3D.PickLabel, "Pile7");
        EXPECT_EQ(MainState.CurrentMemberKind, 15);
        EXPECT_EQ(MainState.CurrentMemberNumber, 7);
        EXPECT_EQ(ResultSheetCalls.Calls, records) << records;
    }
    EXPECT_EQ(ResultSheetCalls.LastSheet, "pile");
}

TEST_F(PickDispatchTest, SlabsAndBeamsOpenTheirSheetsAndSlabBeamsAreNamedM) {
    Model.FloorTable[4].Number = 204;
    Model.BeamCount = 2;
    for (int r = 1; r <= 3; ++r) Model.BeamTable[r].Number = 200 + r;
    Model.BeamTable[1].V15 = 1;  // a panel
    Model.BeamTable[3].V15 = 1;  // a panel row above the frame beams
    RecordList(2, PickKind::Slab, 4, 1, 0, 0, 0);
    RecordList(3, PickKind::Beam, 1, 1, 0, 0, 0);
    RecordList(4, PickKind::Beam, 3, 1, 0, 0, 0);
    RecordList(5, PickKind::Beam, 2, 1, 0, 0, 0);
    Click(2);
    EXPECT_EQ(View3D.PickLabel, "D204");
    EXPECT_EQ(ResultSheetCalls.LastSheet, "slab");
    EXPECT_EQ(ResultSheetCalls.LastArgument, 4);
    EXPECT_EQ(MainState.CurrentMemberKind, 1);
    // The beam labels: a panel "P", row 3 above the 2 frame beams "M"
    // although it is a panel, a plain beam "K"; all open the beam sheet.
    struct Case {
        std::int32_t list, row;
        const char* label;
    };
    for (const Case c : {Case{3, 1, "P201"}, Case{4, 3, "M203"}, Case{5, 2, "K202"}}) {
        Click(c.list);
        EXPECT_EQ(View3D.PickLabel, c.label);
        EXPECT_EQ(ResultSheetCalls.LastSheet, "beam");
        EXPECT_EQ(ResultSheetCalls.LastArgument, c.row);
        EXPECT_EQ(MainState.CurrentMemberKind, 2);
        EXPECT_EQ(MainState.CurrentMemberNumber, c.row);
    }
}

}  // namespace
