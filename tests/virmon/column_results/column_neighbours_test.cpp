// The stack of a column and the reinforcement labels of its neighbours.

#include <gtest/gtest.h>

#include <string>

#include "common/helpers/language_state.h"
#include "model/libraries/libraries.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"
#include "virmon/column_results/column_bars.h"
#include "virmon/column_results/column_neighbours.h"

using VR = model::VerticalRebarRecord;
using model::Model;

namespace {

// Each test starts from reset global state and an open random-access rebar file in its own folder.
// AddColumn writes a column twice under one index, to Model.ColumnTable and to the file, so a
// label can combine the size from the table with the bars from the record.
class NeighbourTest : public testing::Test {
protected:
    void SetUp() override {
        model::ResetProjectModel();
        model::PreparedMembers = model::PreparedMemberState{};
        model::BarLibraries = model::BarLibraryState{};
        common::Language = common::LanguageState{};
        virmon::ColumnBars = virmon::ColumnBarState{};
        // A column number splits by this divisor: 2105 is storey 2, position 105. The position
        // also indexes NodeTable, hence entry 105 below.
        Model.ColumnDivisor = 1000;
        Model.NodeTable[105].Kind = 1;
        rt::Open(model::VerticalRebarFileNo, dir.File("P.SMX"), rt::OpenMode::Random, model::VerticalRebarRecordLength);
    }
    void TearDown() override { rt::Close(model::VerticalRebarFileNo); }
    void AddColumn(std::int32_t index, std::int32_t number, int bars, int diameter, int web = 0, int webCode = 0) {
        Model.ColumnTable[index].Number = number;
        Model.ColumnTable[index].SizeX = 30;
        Model.ColumnTable[index].SizeY = 60;
        // Taking the maximum lets columns be added in any order; ColumnTotal never falls below
        // ColumnCount.
        Model.ColumnCount = std::max(Model.ColumnCount, index);
        Model.ColumnTotal = std::max(Model.ColumnTotal, Model.ColumnCount);
        VR r;
        r.Set(VR::MainBarCount, static_cast<std::int16_t>(bars));
        r.Set(VR::MainBarDiameter, static_cast<std::int16_t>(diameter));
        r.Set(VR::WebBarCount, static_cast<std::int16_t>(web));
        // The code is either a plain bar diameter (12) or 10000 plus a mesh library index (10003
        // is entry 3).
        r.Set(VR::WebBarCode, static_cast<std::int16_t>(webCode));
        rt::Put(model::VerticalRebarFileNo, index, r);
    }
    testing_support::TempFolder dir;
};

TEST_F(NeighbourTest, LabelsOfTheStackedColumns) {
    Model.StoreyCount = 3;
    AddColumn(1, 1105, 4, 16);
    AddColumn(2, 2105, 4, 20);
    AddColumn(3, 3105, 3, 14, 10, 12);
    // Same storey as column 2 but position 106, so its 9 bars of 9 mm must appear in neither
    // label.
    AddColumn(4, 2106, 9, 9);
    std::string above, below;
    virmon::ColumnNeighbourRebar(2, above, below);
    // The literal is split after \xF8 because a hex escape would otherwise take in the digits that
    // follow.
    EXPECT_EQ(below, "S1105 (30/60)-4\xF8" "16");
    EXPECT_EQ(above, "S3105 (30/60)-3\xF8" "14+10\xF8" "12 (govde)");
    common::Language.EnglishFlag = 1;
    virmon::ColumnNeighbourRebar(3, above, below);
    // The string still held the label from the first call, so the top storey must clear it, not
    // just skip it.
    EXPECT_EQ(above, "");
    EXPECT_EQ(below, "C2105 (30/60)-4\xF8" "20");
    virmon::ColumnNeighbourRebar(1, above, below);
    EXPECT_EQ(below, "");
}

TEST_F(NeighbourTest, GapsAreFilledFromTheLinksOnce) {
    Model.StoreyCount = 4;
    AddColumn(1, 1105, 4, 16);
    AddColumn(2, 2107, 4, 18);   // stands in storey 2 under another number
    AddColumn(3, 4105, 4, 20);
    model::PreparedMembers.Columns[1].MemberAbove = 2;
    // Storey 3 therefore stays 0: the link leads to column 3, whose number 4105 already placed it
    // in slot 4.
    model::PreparedMembers.Columns[2].MemberAbove = 3;  // already in storey 4: not entered again
    virmon::FindColumnsAbove(1);
    EXPECT_EQ(virmon::ColumnsAbove[1], 1);
    EXPECT_EQ(virmon::ColumnsAbove[2], 2);
    EXPECT_EQ(virmon::ColumnsAbove[3], 0);
    EXPECT_EQ(virmon::ColumnsAbove[4], 3);
}

TEST_F(NeighbourTest, APolygonColumnAboveStandsInTheStack) {
    Model.StoreyCount = 2;
    AddColumn(1, 1105, 4, 16);
    AddColumn(2, 2105, 4, 18);
    // Column 2 is the polygon column the reader appends after the plain ones.
    Model.ColumnCount = 1;
    // AddColumn left ColumnTotal at 2, so index 2 lies beyond ColumnCount but within the total.
    virmon::FindColumnsAbove(1);
    EXPECT_EQ(virmon::ColumnsAbove[1], 1);
    EXPECT_EQ(virmon::ColumnsAbove[2], 2);
}

TEST_F(NeighbourTest, StoreyHundredFitsTheTable) {
    Model.StoreyCount = 100;
    Model.ColumnDivisor = 100;
    Model.ColumnTable[1].Number = 9905;
    Model.ColumnTable[2].Number = 10005;
    Model.ColumnCount = Model.ColumnTotal = 2;
    virmon::FindColumnsAbove(1);
    // Slots are indexed by storey, 10005 / 100 = 100, so 101 elements are needed; the assert stops
    // the test before an out-of-range read.
    ASSERT_GE(virmon::ColumnsAbove.size(), 101u);
    EXPECT_EQ(virmon::ColumnsAbove[100], 2);
    EXPECT_EQ(virmon::ColumnsAbove[99], 1);
}

TEST_F(NeighbourTest, MeshWebLabel) {
    Model.StoreyCount = 2;
    model::MeshEntry& m = model::BarLibraries.MeshLibrary[3];
    m.MeshName = "Q188      ";
    m.MeshDiameter1 = 8;
    m.MeshSpacing1 = 150;
    m.BarsPerPlace1 = 2;
    AddColumn(1, 1105, 4, 16, 1, 10003);
    AddColumn(2, 2105, 4, 16);
    virmon::ColumnBars.MeshWebLength = 300;
    std::string above, below;
    virmon::ColumnNeighbourRebar(2, above, below);
    // The count is 300 / 15 = 20, with the 150 mm spacing taken as 15 cm, and the name loses its
    // padding blanks.
    EXPECT_EQ(below, "S1105 (30/60)-4\xF8" "16+20\xF8" "8d/15 (govde)<Q188>");
}

}  // namespace
