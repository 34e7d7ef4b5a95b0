/*
 * Fills the load-case table for one member at a time and checks the numbers that arrive. A table
 * test stores raw values in the work buffers or in result files, picks the member kind, calls
 * LoadCaseNames and reads the shared LoadCaseTable, where the values must stand multiplied by the
 * unit factors. The call reaches the records through the ports that SetUp registers, so these must
 * be in place first. The last test bypasses the table and asks ReadFeaSegmentForces for the
 * unscaled forces of one segment.
 */
#include "virmon/startup/load_case_adapter.h"

#include <gtest/gtest.h>

#include <cstring>

#include "common/helpers/language_state.h"
#include "model/results/fea_model_file.h"
#include "common/helpers/plan_model_port.h"
#include "virmon/foundation/foundation_services.h"
#include "virmon/mainwindow/main_window_state.h"
#include "model/record_pass_fixture.h"
#include "virmon/startup/viewer_ports.h"

using namespace model;
using model::test::RecordPassTest;

namespace virmon::test {
namespace {

using common::LoadCaseTable;

// Finds a case by index and kind, since its row depends on which optional rows the settings and
// the member add. Rows count from 1, which leaves 0 free to mean that the case is absent.
int RowOf(int caseIndex, int kind) {
    for (int r = 1; r <= LoadCaseTable.RowCount; ++r)
        if (LoadCaseTable.CaseIndex[r] == caseIndex && LoadCaseTable.CaseKind[r] == kind) return r;
    return 0;
}
double V(int row, int column) { return LoadCaseTable.CaseValue[row][column]; }

// One frame beam and one column of storey 1 in work through the registered
// load-case port; moments shown times 2, forces times 3.
class LoadCaseAdapterTest : public RecordPassTest {
protected:
    // The base fixture runs first, so that nothing it prepares can overwrite the counts, units and
    // member chosen below.
    void SetUp() override {
        RecordPassTest::SetUp();
        MainState = MainWindowState{};
        StructuralSystem = StructuralSystemState{};
        common::LoadCaseTable = common::LoadCaseTableState{};
        common::Language = common::LanguageState{};
        Model.StoreyCount = 1;
        Model.BeamCount = Model.BeamTotal = 1;
        Model.ColumnCount = Model.ColumnTotal = 1;
        Options.MomentUnitText = " (tm)";
        common::NumberText.MomentUnitFactor = 2;
        Options.ForceUnitText = " (t)";
        Options.ForceUnitFactor = 3;
        // Kind 2 selects the beam; later steps switch to 3 for the column, 8 for the footing and
        // 15 for the pile, all with member number 1.
        MainState.CurrentMemberKind = 2;
        MainState.CurrentMemberNumber = 1;
        RegisterViewerPorts();
    }
    void TearDown() override {
        // The ports and the table are global: without this, later tests would still reach the
        // adapter registered here.
        common::SetPlanModelPort(nullptr);
        common::SetLoadCasePort(nullptr);
        common::LoadCaseTable = common::LoadCaseTableState{};
        RecordPassTest::TearDown();
    }
};

TEST_F(LoadCaseAdapterTest, APlainFrameBeamShowsItsRecordInTheMainBuffer) {
    BeamRecord& b = WorkBuffers.Beam[0];
    // Listed in the order of the table's columns: 1, 2, 5 and 6 are moments and take the factor 2,
    // while 3, 4 and 7 are forces and take 3.
    const rt::LoadCaseField arrays[7] = {BeamRecord::LeftMoment, BeamRecord::RightMoment, BeamRecord::LeftShear,
                                         BeamRecord::RightShear, BeamRecord::LeftTorsion, BeamRecord::RightTorsion,
                                         BeamRecord::AxialForce};
    // Every array gets its own value, so a swapped column or case shows up. For c = 2, case 1
    // holds 12 and column 3 must show 12 x 3 = 36; for c = 6, case 9 holds 96 and column 7 must
    // show 288.
    for (int c = 0; c < 7; ++c) {
        b.Set(arrays[c], 1, 10.0f + c);
        b.Set(arrays[c], 9, 90.0f + c);
    }
    // A soil load in storey 1 adds the soil row.
    Model.SoilLoadTable[1].SoilLoadY = 1.5f;

    common::LoadCaseNames();

    const common::LoadCaseTableState& t = LoadCaseTable;
    EXPECT_EQ(t.ValueColumnCount, 7);  // the beam carries an axial force
    EXPECT_EQ(t.ColumnHeader[1], "Sol M (tm)");
    EXPECT_EQ(t.ColumnHeader[3], "Sol T (t)");
    EXPECT_EQ(t.SoilCasePresent, 1);
    ASSERT_EQ(t.CaseIndex[1], 1);
    const double row1[7] = {20, 22, 36, 39, 28, 30, 48};  // moments x 2, forces x 3
    for (int c = 1; c <= 7; ++c) EXPECT_DOUBLE_EQ(V(1, c), row1[c - 1]) << c;
    const int seismic = RowOf(9, 3);
    ASSERT_GT(seismic, 0);
    EXPECT_DOUBLE_EQ(V(seismic, 1), 180);
    EXPECT_DOUBLE_EQ(V(seismic, 7), 288);
}

TEST_F(LoadCaseAdapterTest, NonlinearAndCapacityRowsReadTheirResultFiles) {
    Model.Nonlinear = 1;
    MainState.ShowNonlinearCases = 1;
    MainState.ShowCapacityCases = 1;
    OpenFiles();
    // Only the left moment of case 9 is set, and it must come out in the row of case 23, kind 9: 7
    // x 2 = 14.
    BeamRecord nonlinear;
    nonlinear.Set(BeamRecord::LeftMoment, 9, 7.0f);
    Put(2, nonlinear);  // BeamTotal + the beam
    rt::Open(CapacityBeamFileNo, Paths.ProjectBasePath + ".GKI", rt::OpenMode::Random, 97);
    // Index 1 feeds the row of case 27: moment 5 x 2 = 10, shear 4 x 3 = 12. Index 2 feeds case 28
    // with its sign turned: 6 x 2 = 12, shown as -12.
    BeamEndCapacityRecord cap;
    cap.Set(CapacityValue(BeamEndCapacityRecord::CapacityMomentLeft, 1), 5.0f);
    cap.Set(CapacityValue(BeamEndCapacityRecord::CapacityMomentLeft, 2), 6.0f);
    cap.Set(CapacityValue(BeamEndCapacityRecord::CapacityShear, 1), 4.0f);
    rt::Put(CapacityBeamFileNo, 1, cap);

    common::LoadCaseNames();
    const int nl = RowOf(23, 9), xMinus = RowOf(27, 8), xPlus = RowOf(28, 8);
    ASSERT_GT(nl, 0);
    ASSERT_GT(xMinus, 0);
    ASSERT_GT(xPlus, 0);
    EXPECT_DOUBLE_EQ(V(nl, 1), 14);
    EXPECT_DOUBLE_EQ(V(xMinus, 1), 10);
    EXPECT_DOUBLE_EQ(V(xMinus, 3), 12);
    EXPECT_DOUBLE_EQ(V(xPlus, 1), -12);

    // Without the capacity file the rows show zeros.
    rt::Close(CapacityBeamFileNo);
    common::LoadCaseNames();
    EXPECT_DOUBLE_EQ(V(RowOf(27, 8), 1), 0);
    // This value comes from the beam file, which is still open, so closing the capacity file must
    // not disturb it.
    EXPECT_DOUBLE_EQ(V(RowOf(23, 9), 1), 14);
}

TEST_F(LoadCaseAdapterTest, ColumnFootingAndPileRows) {
    using VM = VerticalMemberRecord;
    VM& v = WorkBuffers.Vertical[0];
    const rt::LoadCaseField arrays[7] = {VM::TopMomentX, VM::BottomMomentX, VM::TopMomentY, VM::BottomMomentY,
                                         VM::AxialForce,  VM::ShearX,        VM::ShearY};
    for (int c = 0; c < 7; ++c) v.Set(arrays[c], 1, 1.0f + c);
    v.Set(VM::WallDirection, 1);
    // These two flags and the wall direction above form the setting in which the row of case 16,
    // kind 10 is expected; they must be set before the table is built.
    Model.SpectrumCodeFlag = 1;
    StructuralSystem.TwoStageSeismicFlag = 1;
    MainState.CurrentMemberKind = 3;
    common::LoadCaseNames();
    const double column[7] = {2, 4, 6, 8, 15, 18, 21};
    for (int c = 1; c <= 7; ++c) EXPECT_DOUBLE_EQ(V(1, c), column[c - 1]) << c;
    EXPECT_GT(RowOf(16, 10), 0);  // a wall under a staged seismic code

    FoundationRecord& f = WorkBuffers.Foundation[0];
    f.Set(FoundationRecord::FoundationValue1, 1, 21.0f);
    f.Set(FoundationRecord::FoundationValue2, 1, 22.0f);
    f.Set(FoundationRecord::FoundationValue3, 1, 23.0f);
    MainState.CurrentMemberKind = 8;
    // The same table is rebuilt for another kind, so the column count must drop from 7 to 3.
    // Column 1 is scaled as a moment, 21 x 2 = 42, and column 3 as a force, 23 x 3 = 69.
    common::LoadCaseNames();
    EXPECT_EQ(LoadCaseTable.ValueColumnCount, 3);
    EXPECT_DOUBLE_EQ(V(1, 1), 42);
    EXPECT_DOUBLE_EQ(V(1, 3), 69);

    rt::Open(PileFileNo, Paths.ProjectBasePath + ".PILE", rt::OpenMode::Random, 130);
    PileRecord pile;
    pile.Set(PileRecord::AxialForce(1), 33.0f);
    rt::Put(PileFileNo, 1, pile);
    // The pile's single column is a force: 33 x 3 = 99.
    ResultFiles.PileRecordCount = 1;
    MainState.CurrentMemberKind = 15;
    common::LoadCaseNames();
    EXPECT_EQ(LoadCaseTable.ValueColumnCount, 1);
    EXPECT_DOUBLE_EQ(V(1, 1), 99);
}

// A page of the load-case strip reads the forces of the member's
// finite-element segment: the segment's record of the model, by the record
// numbers in the member's column record.
TEST_F(LoadCaseAdapterTest, AStripPageReadsTheSegmentsForcesFromTheModel) {
    using VM = model::VerticalMemberRecord;
    model::FeaModel = model::FeaModelTables{};
    model::FeaModel.FeaMemberCount = 2;
    // Records count from 1, so two records need three elements and element 0 stays unused.
    model::FeaModel.FeaMember.resize(3);
    const float moment = 7.5f, shear = -2.25f;
    // The record is raw bytes: offset 24 + 4 x 3 is element 3 of array 0, and 864 + 4 x 3 below is
    // element 3 of array 6.
    std::memcpy(model::FeaModel.FeaMember[2].data() + 24 + 4 * 3, &moment, 4);
    std::memcpy(model::FeaModel.FeaMember[2].data() + 864 + 4 * 3, &shear, 4);
    VM& col = WorkBuffers.Vertical[0];
    col = VM{};
    col.Set(VM::FeaPieceCount, std::int16_t{2});
    col.Set(VM::FeaPiece(1), std::int16_t{2});
    // Page 2 points at record 5 while the model holds only 2, so that page must be refused
    // although the member has two pieces.
    col.Set(VM::FeaPiece(2), std::int16_t{5});
    common::FeaMemberForces f;
    ASSERT_TRUE(ReadFeaSegmentForces(1, f));
    EXPECT_EQ(f.Arrays[0][3], moment);
    EXPECT_EQ(f.Arrays[6][3], shear);
    EXPECT_EQ(f.Arrays[1][3], 0.0f);
    // A record beyond the model, a page beyond the member's segments, page 0.
    EXPECT_FALSE(ReadFeaSegmentForces(2, f));
    EXPECT_FALSE(ReadFeaSegmentForces(3, f));
    EXPECT_FALSE(ReadFeaSegmentForces(0, f));
    model::FeaModel = model::FeaModelTables{};
}

}  // namespace
}  // namespace virmon::test
