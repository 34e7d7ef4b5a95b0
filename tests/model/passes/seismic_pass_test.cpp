#include "model/passes/seismic_pass.h"

#include <gtest/gtest.h>

#include "platform/rt/errors.h"
#include "model/record_pass_fixture.h"

namespace model::test {
namespace {

using VM = VerticalMemberRecord;

class SeismicPassTest : public RecordPassTest {
protected:
    // Rows 1..n with their storeys and levels.
    static void Rows(std::initializer_list<std::pair<int, double>> rows) {
        SeismicResultsState& s = SeismicResults;
        long d = 0;
        for (const auto& [storey, level] : rows) {
            ++d;
            s.DiaphragmStorey[d] = storey;
            s.DiaphragmLevel[d] = level;
        }
        s.DiaphragmCount = static_cast<int32_t>(d);
        s.AnalysisStoreyCount = static_cast<int16_t>(d);
    }
};

TEST_F(SeismicPassTest, TemperatureStepAfterZeroStepsIsSpreadOverTheRun) {
    Model.StoreyCount = 4;
    const float steps[] = {0, 10, 0, 0, 6};
    for (int s = 0; s <= 4; ++s) Model.StoreyTable[s].V4 = steps[s];
    Rows({{1, 3}, {2, 6}, {3, 9}, {4, 12}});
    OpenFiles();

    DiaphragmBlockPass();

    const float spread[] = {0, 10, 2, 2, 2};
    const float strain[] = {0, 10, 12, 14, 16};
    for (int s = 1; s <= 4; ++s) {
        EXPECT_FLOAT_EQ(Model.StoreyTable[s].V4, spread[s]) << s;
        EXPECT_FLOAT_EQ(DiaphragmBlocks.ThermalTable[s].ThermalStrain, strain[s]) << s;
    }
}

TEST_F(SeismicPassTest, ThermalShiftsWalkTheLinksDownAndEndAtARowLinkedToItself) {
    Model.StoreyCount = 5;
    Model.Setting7_2 = 20;
    for (int s = 1; s <= 5; ++s) Model.StoreyTable[s].V4 = 10;
    Rows({{1, 3}, {2, 6}, {3, 9}, {4, 12}, {5, 15}});
    SeismicResultsState& sr = SeismicResults;
    const double cx[] = {0, 0, 1, 3, 4, 6}, cy[] = {0, 0, 2, 5, 5, 5};
    for (int d = 1; d <= 5; ++d) {
        sr.CentreX[d] = cx[d];
        sr.CentreY[d] = cy[d];
    }
    sr.DiaphragmLinkA[2] = 1;
    sr.DiaphragmLinkA[3] = 2;
    sr.DiaphragmLinkA[4] = 4;  // linked to itself
    sr.DiaphragmLinkA[5] = 4;
    OpenFiles();

    DiaphragmBlockPass();  // a walk that never ended would hang here

    const auto& t = DiaphragmBlocks.ThermalTable;
    EXPECT_FLOAT_EQ(t[1].ThermalShiftX, 0);
    EXPECT_NEAR(t[2].ThermalShiftX, (1 - 0) * 10e-5, 1e-9);
    EXPECT_NEAR(t[2].ThermalShiftY, (2 - 0) * 10e-5, 1e-9);
    EXPECT_NEAR(t[3].ThermalShiftX, (3 - 1) * 20e-5 + (1 - 0) * 10e-5, 1e-9);
    EXPECT_NEAR(t[3].ThermalShiftY, (5 - 2) * 20e-5 + (2 - 0) * 10e-5, 1e-9);
    EXPECT_FLOAT_EQ(t[4].ThermalShiftX, 0);
    EXPECT_NEAR(t[5].ThermalShiftX, (6 - 4) * 40e-5, 1e-9);
}

TEST_F(SeismicPassTest, WithoutSeismicFileOnlyThermalValuesAreSet) {
    Model.StoreyCount = 1;
    Model.Setting7_2 = 5;
    Model.StoreyTable[1].V4 = 7;
    Model.ColumnTotal = Model.ColumnCount = 1;
    Model.ColumnTable[1].Number = 101;
    Rows({{1, 3}});
    OpenFiles();
    VM col = Noise<VM>(1);
    col.Set(VM::DiaphragmRow, 1);
    col.Set(VM::MemberBelow, 0);
    col.Set(VM::BlockNumber, 0);
    Put(1, col);

    DiaphragmBlockPass();

    EXPECT_FLOAT_EQ(DiaphragmBlocks.ThermalTable[1].ThermalStrain, 7);
    EXPECT_EQ(DiaphragmBlocks.BlockCount, 0);
    EXPECT_EQ(Column(1), col);
}

// Five rows: 1 on storey 1, 2 and 3 on storey 2 (the main storey, first row
// 2), 4 and 5 on storey 3; row 4 hangs on row 2, row 5 on row 3.
class BlockPassTest : public SeismicPassTest {
protected:
    void SetUp() override {
        SeismicPassTest::SetUp();
        Model.StoreyCount = 3;
        Model.BehaviourFactorX = 8;
        Options.Value[24][4] = 1;
        Rows({{1, 3}, {2, 6}, {2, 6}, {3, 9}, {3, 9}});
        SeismicResults.DiaphragmLinkB[4] = 2;
        SeismicResults.DiaphragmLinkA[5] = 3;
        WriteEarFile();
        OpenFiles(true);

        // Columns: number, row, member below, preset block, own factor.
        struct C {
            int number, row, below, block;
            float factor;
        };
        const C cols[] = {{101, 1, 0, 0, 0}, {201, 2, 1, 0, 0}, {301, 4, 2, 0, 4}, {302, 5, 5, 4, 0}, {102, 1, 0, 0, 0}};
        Model.ColumnCount = Model.ColumnTotal = 5;
        for (int c = 1; c <= 5; ++c) {
            Model.ColumnTable[c].Number = cols[c - 1].number;
            Model.ColumnTable[c].BehaviourFactor = cols[c - 1].factor;
            VM r = Noise<VM>(100 + c);
            r.Set(VM::DiaphragmRow, cols[c - 1].row);
            r.Set(VM::MemberBelow, cols[c - 1].below);
            r.Set(VM::BlockNumber, cols[c - 1].block);
            Put(c, r);
            columnsBefore[c] = r;
        }
        // Beams: number, rows A and B, own factor, end columns.
        struct B {
            int number, rowA, rowB;
            float factor;
            int start, end;
        };
        const B beams[] = {{301, 3, 5, 6, 0, 0}, {302, 4, 4, 2, 0, 0}, {303, 4, 4, 0, 2, 3}};
        Model.BeamCount = Model.BeamTotal = 3;
        for (int b = 1; b <= 3; ++b) {
            Model.BeamTable[b].Number = beams[b - 1].number;
            Model.BeamTable[b].BehaviourFactor = beams[b - 1].factor;
            BeamRecord r = Noise<BeamRecord>(200 + b);
            r.Set(BeamRecord::DiaphragmRowA, beams[b - 1].rowA);
            r.Set(BeamRecord::DiaphragmRowB, beams[b - 1].rowB);
            r.Set(BeamRecord::StartColumn, beams[b - 1].start);
            r.Set(BeamRecord::EndColumn, beams[b - 1].end);
            Put(b, r);
            beamsBefore[b] = r;
        }
        // Panels: the first on beam 3 (columns 2 and 3), the second without a beam.
        ResultFiles.PanelRecordCount = 2;
        for (int w = 1; w <= 2; ++w) {
            VM r = Noise<VM>(300 + w);
            r.Set(VM::PanelLink, w == 1 ? 3 : 0);
            r.Set(VM::DiaphragmRow, 5);
            r.Set(VM::MemberBelow, 0);
            r.Set(VM::BlockNumber, 0);
            Put(w, r, PanelFileNo);
            panelsBefore[w] = r;
        }
    }

    VM columnsBefore[6];
    BeamRecord beamsBefore[4];
    VM panelsBefore[3];
};

TEST_F(BlockPassTest, RowsAboveTheFirstMainRowAreGroupedByTheirLinks) {
    DiaphragmBlockPass();

    const DiaphragmBlockState& st = DiaphragmBlocks;
    EXPECT_EQ(st.BlockCount, 2);
    const int blockOf[] = {2, 0, 1, 2, 1, 2};  // row 0 holds the main storey
    for (int d = 0; d <= 5; ++d) EXPECT_EQ(st.BlockOf[d], blockOf[d]) << d;
    const int above[] = {0, 0, 1, 1, 1, 1};
    for (int d = 1; d <= 5; ++d) EXPECT_EQ(st.AboveBase[d], above[d]) << d;
}

// The wall height limits group the seismic storey rows by their block.
TEST_F(BlockPassTest, EveryStoreyRowTakesItsBlockAsItsDiaphragmGroup) {
    SeismicResults.SeismicRowGroup[7] = 9;  // left from an earlier project
    SeismicResults.DiaphragmGroupCount = 9;
    DiaphragmBlockPass();

    const int group[] = {0, 0, 1, 2, 1, 2};  // row 0 is no storey row
    for (int d = 0; d <= 5; ++d) EXPECT_EQ(SeismicResults.SeismicRowGroup[d], group[d]) << d;
    EXPECT_EQ(SeismicResults.SeismicRowGroup[7], 0);
    EXPECT_EQ(SeismicResults.DiaphragmGroupCount, 2);
}

TEST_F(SeismicPassTest, WithoutSeismicFileNoRowHasADiaphragmGroup) {
    Model.StoreyCount = 1;
    Rows({{1, 3}});
    OpenFiles();
    SeismicResults.SeismicRowGroup[1] = 3;
    SeismicResults.DiaphragmGroupCount = 3;
    DiaphragmBlockPass();
    EXPECT_EQ(SeismicResults.SeismicRowGroup[1], 0);
    EXPECT_EQ(SeismicResults.DiaphragmGroupCount, 0);
}

TEST_F(BlockPassTest, FactorsAreMeanPerRowAndPerBlock) {
    DiaphragmBlockPass();

    const DiaphragmBlockState& st = DiaphragmBlocks;
    // Row 3 has only the beam spanning rows 3 and 5; row 4 a column (4) and
    // two beams (2 and the project's 8); row 5 a column (8) and that beam (6).
    EXPECT_FLOAT_EQ(st.DiaphragmR[3], 6);
    EXPECT_FLOAT_EQ(st.DiaphragmR[4], (4 + 2 + 8) / 3.0f);
    EXPECT_FLOAT_EQ(st.DiaphragmR[5], (8 + 6) / 2.0f);
    EXPECT_FLOAT_EQ(st.DiaphragmR[0], 8);
    // The spanning beam adds to no block.
    EXPECT_FLOAT_EQ(st.BlockMemberCount[1], 3);
    EXPECT_FLOAT_EQ(st.BlockR[1], (4 + 2 + 8) / 3.0f);
    EXPECT_FLOAT_EQ(st.BlockMemberCount[2], 1);
    EXPECT_FLOAT_EQ(st.BlockR[2], 8);
    EXPECT_FLOAT_EQ(st.BlockRSum[2], 8);
    // The rows' first factors differ: members keep their own factors, mode 2.
    EXPECT_EQ(Options.MemberBehaviourMode(), 2.0f);
}

TEST_F(BlockPassTest, BlockNumbersGoDownTheChainsAndOnlyTheBlockByteChanges) {
    DiaphragmBlockPass();

    // Column 2 (row 2) marks column 1 below it; column 3 stops at column 2;
    // column 4 keeps its block 4 and leaves column 5 below it alone.
    const int colBlock[] = {0, 1, 1, 1, 4, 0};
    for (int c = 1; c <= 5; ++c) {
        const VM r = Column(c);
        EXPECT_EQ(r.Get(VM::BlockNumber), colBlock[c]) << c;
        const std::string diff = Differences(r, columnsBefore[c]);
        EXPECT_TRUE(diff.empty() || diff == "716 ") << c << ": " << diff;
    }
    // Beam 1 spans rows 3 and 5 (both block 2), beam 2 and 3 lie in row 4.
    const int beamBlock[] = {0, 2, 1, 1};
    for (int b = 1; b <= 3; ++b) {
        const BeamRecord r = Beam(b);
        EXPECT_EQ(r.Get(BeamRecord::BlockNumber), beamBlock[b]) << b;
        const std::string diff = Differences(r, beamsBefore[b]);
        EXPECT_TRUE(diff.empty() || diff == "791 ") << b << ": " << diff;
    }
    // The first panel takes the block its beam's two columns share; the
    // second has no beam and takes its row's block.
    EXPECT_EQ(Panel(1).Get(VM::BlockNumber), 1);
    EXPECT_EQ(Panel(2).Get(VM::BlockNumber), 2);
    EXPECT_EQ(Differences(Panel(1), panelsBefore[1]), "716 ");
}

TEST_F(BlockPassTest, WithoutMemberFactorsEveryRowTakesTheProjectFactorAndABlock) {
    Options.Value[24][4] = 0;

    DiaphragmBlockPass();

    for (int d = 1; d <= 5; ++d) EXPECT_FLOAT_EQ(DiaphragmBlocks.DiaphragmR[d], 8) << d;
    EXPECT_EQ(DiaphragmBlocks.BlockOf[1], 1);
    EXPECT_EQ(Options.MemberBehaviourMode(), 0.0f);
}

TEST_F(SeismicPassTest, MoreThanTwoHundredBlocksIsASubscriptError) {
    Model.StoreyCount = 1;
    SeismicResultsState& sr = SeismicResults;
    sr.DiaphragmCount = sr.AnalysisStoreyCount = 202;
    for (int d = 1; d <= 202; ++d) sr.DiaphragmStorey[d] = 1;
    WriteEarFile();
    OpenFiles();
    try {
        DiaphragmBlockPass();
        FAIL() << "no error";
    } catch (const rt::VbError& e) {
        EXPECT_EQ(e.number, rt::ErrSubscript);
    }
}

TEST_F(SeismicPassTest, AFullRowTableFormsItsBlocks) {
    Model.StoreyCount = 1;
    SeismicResultsState& sr = SeismicResults;
    sr.DiaphragmCount = sr.AnalysisStoreyCount = 1111;
    for (int d = 1; d <= 1111; ++d) {
        sr.DiaphragmStorey[d] = 1;
        sr.DiaphragmLinkB[d] = d - 1;
    }
    WriteEarFile();
    OpenFiles();

    DiaphragmBlockPass();

    EXPECT_EQ(DiaphragmBlocks.BlockCount, 1);
    EXPECT_EQ(DiaphragmBlocks.BlockOf[1111], 1);
    EXPECT_EQ(DiaphragmBlocks.BlockOf[0], 1);
}

}  // namespace
}  // namespace model::test
