/*
 * Checks how LoadCaseNames fills the global LoadCaseTable: the rows a member gets and their order,
 * names, values and marks, and the column headers and widths. Settings and results reach it
 * through a LoadCasePort, played here by FakeCases, which hands back prepared records and notes
 * what was asked of it. Most arrays are ramps, so a shown number tells which array and which load
 * case it came from. The table keeps its contents between calls, and several tests call
 * LoadCaseNames repeatedly to check what is rebuilt and what is kept. The last part of the port,
 * the finite-element pickers, is filled by FillFeaCasePickers.
 */
#include "common/helpers/load_case_names.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "common/helpers/language_state.h"

namespace common {
namespace {

// Array whose element i is base + i.
CaseArray Ramp(float base) {
    CaseArray a{};
    for (std::size_t i = 0; i < a.size(); ++i) a[i] = base + static_cast<float>(i);
    return a;
}

// Plays both the main buffers, which are single records, and the record files, which are maps by
// record number. The vectors and counters at the end of the data record the calls, so a test can
// check which record was read and how often.
class FakeCases : public LoadCasePort {
public:
    LoadCaseInputs in;
    BeamCaseRecord beam;
    VerticalCaseRecord vertical;
    FoundationCaseRecord foundation;
    // The read methods look records up with operator[], so a number that a test has not filled
    // gives a default record and no error.
    std::map<std::int32_t, BeamCaseRecord> beamFile;
    std::map<std::int32_t, VerticalCaseRecord> columnFile, nonlinearWallFile;
    std::map<std::int32_t, CaseArray> piles;
    // One record per member kind serves every record number; a wrong number shows up only in
    // capacityReads.
    BeamCapacityRecord beamCapacity;
    ColumnCapacityRecord columnCapacity;
    WallCapacityRecord wallCapacity;
    // capacityReads is shared by the beam, column and wall readers: it tells the record number but
    // not which of the three was called.
    std::vector<std::int32_t> beamReads, columnReads, capacityReads;
    int stripShown = 0;
    std::vector<std::string> pickerCases, pickerParts;
    int unticked = 0;

    LoadCaseInputs Inputs() const override { return in; }
    BeamCaseRecord MainBeamRecord() const override { return beam; }
    VerticalCaseRecord MainVerticalRecord() const override { return vertical; }
    FoundationCaseRecord MainFoundationRecord() const override { return foundation; }
    BeamCaseRecord ReadBeamRecord(std::int32_t r) override {
        beamReads.push_back(r);
        return beamFile[r];
    }
    VerticalCaseRecord ReadColumnRecord(std::int32_t r) override {
        columnReads.push_back(r);
        return columnFile[r];
    }
    VerticalCaseRecord ReadNonlinearWallRecord(std::int32_t r) override { return nonlinearWallFile[r]; }
    CaseArray ReadPileAxialForce(std::int32_t r) override { return piles[r]; }
    ColumnCapacityRecord ReadColumnCapacity(std::int32_t r) override {
        capacityReads.push_back(r);
        return columnCapacity;
    }
    BeamCapacityRecord ReadBeamCapacity(std::int32_t r) override {
        capacityReads.push_back(r);
        return beamCapacity;
    }
    WallCapacityRecord ReadWallCapacity(std::int32_t r) override {
        capacityReads.push_back(r);
        return wallCapacity;
    }
    void ShowLoadCaseStrip() override { ++stripShown; }
    void SetFeaCasePickers(const std::vector<std::string>& c, const std::vector<std::string>& p) override {
        pickerCases = c;
        pickerParts = p;
    }
    void UntickFeaSlabMovie() override { ++unticked; }
};

std::vector<std::string> Names() {
    // Rows count from 1, so row 0 of the table is left out here and in Indexes.
    std::vector<std::string> n;
    for (int r = 1; r <= LoadCaseTable.RowCount; ++r) n.push_back(LoadCaseTable.CaseName[r]);
    return n;
}
std::vector<int> Indexes() {
    std::vector<int> n;
    for (int r = 1; r <= LoadCaseTable.RowCount; ++r) n.push_back(LoadCaseTable.CaseIndex[r]);
    return n;
}
// Finds a row by case and kind together, because the case alone can be ambiguous: case 1 is both
// the dead-load row and, with kind 11, the vertical seismic row. Returns 0 when there is no such
// row, which is never a valid row number.
int RowOf(int caseIndex, int kind) {
    for (int r = 1; r <= LoadCaseTable.RowCount; ++r)
        if (LoadCaseTable.CaseIndex[r] == caseIndex && LoadCaseTable.CaseKind[r] == kind) return r;
    return 0;
}
double V(int row, int column) { return LoadCaseTable.CaseValue[row][column]; }

// Sets up member 3 of kind 2, a beam among 10 frame beams and 12 beams in all, with default
// settings otherwise. Tests change port.in or the records and then call LoadCaseNames.
class LoadCaseNamesTest : public ::testing::Test {
protected:
    void SetUp() override {
        LoadCaseTable = LoadCaseTableState{};
        Language = LanguageState{};
        SetLoadCasePort(&port);
        port.in.CurrentMemberKind = 2;
        port.in.CurrentMemberNumber = 3;
        port.in.BeamCount = 10;
        port.in.BeamTotal = 12;
        port.in.ColumnTotal = 8;
        // The bases lie a hundred apart, so the hundreds name the array and the rest the case: 509
        // is the left shear of case 9.
        port.beam.LeftMoment = Ramp(100);
        port.beam.RightMoment = Ramp(200);
        port.beam.LeftTorsion = Ramp(300);
        port.beam.RightTorsion = Ramp(400);
        port.beam.LeftShear = Ramp(500);
        port.beam.RightShear = Ramp(600);
    }
    void TearDown() override {
        // The port is a member of the fixture and dies with it, so the global pointer must be
        // cleared first.
        SetLoadCasePort(nullptr);
        LoadCaseTable = LoadCaseTableState{};
        Language = LanguageState{};
    }
    FakeCases port;
};

TEST_F(LoadCaseNamesTest, PlainFrameBeamHasThirteenRows) {
    LoadCaseNames();
    EXPECT_EQ(Names(), (std::vector<std::string>{"1.(G+G+G+G)", "2.(Q+Q+Q+Q)", "3.(o+Q+o+Q)", "4.(Q+o+Q+o)",
                                                 "5.(Q+Q+o+Q)", "6.(o+Q+Q+o)", "7.(o+o+Q+Q)", "X-Deprem+%5",
                                                 "X-Deprem-%5", "Y-Deprem+%5", "Y-Deprem-%5", "X-Ruzgar", "Y-Ruzgar"}));
    // Case 8, the soil case, is absent without soil loads, so from row 8 on the case number is one
    // ahead of the row: row 13 shows case 14, hence the 114 below.
    EXPECT_EQ(Indexes(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14}));
    const LoadCaseTableState& t = LoadCaseTable;
    EXPECT_EQ(t.ShownRowCount, 13);
    EXPECT_EQ(t.ValueColumnCount, 6);  // no axial force in case 1
    EXPECT_EQ(t.ColumnHeader[0], "KOMBINASYON");
    EXPECT_EQ(t.ColumnHeader[1], "Sol M (tm)");
    EXPECT_EQ(t.ColumnHeader[3], "Sol T (t)");
    EXPECT_EQ(t.ColumnHeader[7], "Nz (t)");
    EXPECT_EQ(t.ColumnWidth[0], 85);
    EXPECT_EQ(t.ColumnWidth[5], 88);
    EXPECT_EQ(t.StripTop, 22);
    EXPECT_EQ(t.StripLeft, 5);
    EXPECT_EQ(t.StripDecimalLength, 10);
    EXPECT_EQ(t.StripDecimalRight, 3);
    EXPECT_EQ(t.SoilCasePresent, 0);
    EXPECT_EQ(t.ThermalCasePresent, 0);
    // Row 8 shows load case 9: left M, right M, left T, right T, Mb, Mb, Nz.
    EXPECT_DOUBLE_EQ(V(8, 1), 109);
    EXPECT_DOUBLE_EQ(V(8, 2), 209);
    // The T columns show the shear arrays (bases 500 and 600); the torsion arrays (300 and 400)
    // follow in columns 5 and 6.
    EXPECT_DOUBLE_EQ(V(8, 3), 509);
    EXPECT_DOUBLE_EQ(V(8, 4), 609);
    EXPECT_DOUBLE_EQ(V(8, 5), 309);
    EXPECT_DOUBLE_EQ(V(8, 6), 409);
    EXPECT_DOUBLE_EQ(V(13, 1), 114);
    EXPECT_EQ(port.stripShown, 1);
}

TEST_F(LoadCaseNamesTest, UnitsAndAxialColumn) {
    Language.EnglishFlag = 1;
    port.in.MomentUnitText = "(kNm)";
    port.in.MomentUnitFactor = 10;
    port.in.ForceUnitText = "(kN)";
    port.in.ForceUnitFactor = 10;
    // Ramp(1) gives case 1 an axial force of 2, and a value other than zero there brings in the
    // seventh column. Times the force factor 10 it shows as 20, just as the moment 101 shows as
    // 1010.
    port.beam.AxialForce = Ramp(1);
    LoadCaseNames();
    EXPECT_EQ(LoadCaseTable.ValueColumnCount, 7);
    EXPECT_EQ(LoadCaseTable.ColumnHeader[0], "LOAD CASE  ");
    EXPECT_EQ(LoadCaseTable.ColumnHeader[2], "rgt M(kNm)");
    EXPECT_EQ(LoadCaseTable.ColumnHeader[4], "Rgt T(kN)");
    EXPECT_EQ(Names()[7], "X-Seismic+%5");
    EXPECT_EQ(Names()[12], "Y-Wind");
    EXPECT_DOUBLE_EQ(V(1, 1), 1010);
    EXPECT_DOUBLE_EQ(V(1, 7), 20);

    // Under finite-element results a beam beyond the frame beams shows two columns.
    port.in.FeaResultsFlag = 1;
    port.in.CurrentMemberNumber = 11;
    LoadCaseNames();
    EXPECT_EQ(LoadCaseTable.ValueColumnCount, 2);
}

TEST_F(LoadCaseNamesTest, ThermalRowTextUsesThePoint) {
    struct Case {
        float change;
        bool english;
        std::string name;
    };
    // The number is written with a point in both languages, and a whole number without decimals.
    for (const Case& c : {Case{20, true, "Thermal    (20°C)"}, Case{-5, false, "Isi etkisi (-5°C)"},
                          Case{2.5f, false, "Isi etkisi (2.5°C)"}}) {
        Language.EnglishFlag = c.english ? 1 : 0;
        port.in.Setting7_2 = c.change;
        LoadCaseNames();
        const int r = RowOf(15, 5);
        ASSERT_GT(r, 0);
        EXPECT_EQ(LoadCaseTable.CaseName[r], c.name);
        EXPECT_EQ(LoadCaseTable.ThermalCasePresent, 1);
    }
    // The table still holds the thermal row and its flag from the loop, so this also checks that a
    // new call takes both away.
    port.in.Setting7_2 = 0;
    LoadCaseNames();
    EXPECT_EQ(RowOf(15, 5), 0);
    EXPECT_EQ(LoadCaseTable.ThermalCasePresent, 0);
}

TEST_F(LoadCaseNamesTest, EveryOptionGivesAtMostTwentyNineRows) {
    // One load other than zero among the storeys is enough for the soil row.
    port.in.SoilStoreyLoads = {{0, 0}, {0, 1.5f}};
    port.in.SeismicCodeIndex = 6;
    port.in.ZModalMode = 2;
    port.in.Setting7_2 = 15;
    port.in.SpectrumCodeFlag = 1;
    port.in.StructuralSystemFlag = 1;
    port.in.AnalysisMethod = 2;
    port.in.ShowCapacityCases = 1;
    port.in.ShowNonlinearCases = 1;
    port.in.Nonlinear = 1;  // the wall-effect rows need it 0
    port.in.InfillWallEffect = 1;
    port.in.CurrentMemberKind = 3;
    port.vertical.WallDirection = 1;
    LoadCaseNames();
    EXPECT_EQ(LoadCaseTable.RowCount, 29);
    EXPECT_EQ(LoadCaseTable.SoilCasePresent, 1);
    // Only Nonlinear differs from the first run. The total is 29 again, so the rows that go and
    // the rows that come, the wall-effect rows among them, balance.
    port.in.Nonlinear = 0;
    LoadCaseNames();
    EXPECT_EQ(LoadCaseTable.RowCount, 29);
    EXPECT_LE(LoadCaseTable.RowCount, 29);
    EXPECT_EQ(LoadCaseTable.TimeHistoryPresent, 1);
}

TEST_F(LoadCaseNamesTest, VerticalSeismicRowIsTheScaledDeadLoad) {
    port.in.SeismicCodeIndex = 6;
    port.in.SpectralAccelerationS = 0.9f;
    LoadCaseNames();
    const int r = RowOf(1, 11);
    ASSERT_GT(r, 0);
    EXPECT_EQ(LoadCaseTable.CaseName[r], "Z-Deprem");
    // Dead load 101 times 2/3 times 0.9 gives 60.6.
    EXPECT_NEAR(V(r, 1), 101 * 2.0 / 3.0 * 0.9f, 1e-9);
    EXPECT_DOUBLE_EQ(V(1, 1), 101);  // the dead-load row itself is unchanged
    // The row has to show 0 now and not the scaled figure left by the call before.
    port.in.SpectralAccelerationS = 0;
    LoadCaseNames();
    EXPECT_DOUBLE_EQ(V(RowOf(1, 11), 2), 0);
}

TEST_F(LoadCaseNamesTest, BeamNonlinearAndCapacityRows) {
    port.in.ShowNonlinearCases = 1;
    port.in.Nonlinear = 1;
    port.in.ShowCapacityCases = 1;
    port.beam.AxialForce = Ramp(700);
    BeamCaseRecord nl;
    nl.LeftMoment = Ramp(-100);
    // The nonlinear results come after the BeamTotal = 12 ordinary records of the beam file, so
    // member 3 is record 15.
    port.beamFile[12 + 3] = nl;
    port.beamCapacity.CapacityMomentLeft = {11, 12, 13, 14};
    port.beamCapacity.CapacityShear = {21, 22, 23, 24};
    LoadCaseNames();
    EXPECT_EQ(port.beamReads, (std::vector<std::int32_t>{15}));
    const int n = RowOf(23, 9);
    ASSERT_GT(n, 0);
    EXPECT_DOUBLE_EQ(V(n, 1), -100 + 9);  // element 23 - 14 = 9
    EXPECT_DOUBLE_EQ(V(n, 7), 709);       // axial force of the beam's own record
    // Cases 27 to 30 are X-, X+, Y- and Y+ and take elements 0 to 3 of the capacity arrays. For a
    // beam the two plus rows are shown with the sign turned: 12 becomes -12 and 24 becomes -24.
    const int xm = RowOf(27, 8), xp = RowOf(28, 8), ym = RowOf(29, 8), yp = RowOf(30, 8);
    EXPECT_DOUBLE_EQ(V(xm, 1), 11);
    EXPECT_DOUBLE_EQ(V(xp, 1), -12);
    EXPECT_DOUBLE_EQ(V(ym, 3), 23);
    EXPECT_DOUBLE_EQ(V(yp, 4), -24);
    // Capacity rows carry no torsion, so column 5 is 0.
    EXPECT_DOUBLE_EQ(V(yp, 5), 0);
    // Capacity records go by the plain member number 3, without the offset of the nonlinear
    // records, and one read serves all four rows.
    EXPECT_EQ(port.capacityReads, (std::vector<std::int32_t>{3}));
}

TEST_F(LoadCaseNamesTest, ColumnBranch) {
    port.in.CurrentMemberKind = 3;
    port.in.CurrentMemberNumber = 5;
    port.vertical.TopMomentX = Ramp(10);
    port.vertical.AxialForce = Ramp(50);
    port.vertical.ShearY = Ramp(90);
    port.in.ShowCapacityCases = 1;
    port.columnCapacity.CapacityMomentTop = {1, 2, 3, 4};
    port.columnCapacity.CapacityShear = {5, 6, 7, 8};
    LoadCaseNames();
    const LoadCaseTableState& t = LoadCaseTable;
    EXPECT_EQ(t.ValueColumnCount, 7);
    // The heading is this text even with the English flag at 0, where a beam has KOMBINASYON.
    EXPECT_EQ(t.ColumnHeader[0], "LOAD CASE");
    EXPECT_EQ(t.ColumnHeader[1], "ustMx (tm)");
    EXPECT_EQ(t.ColumnHeader[5], "Nz (t)");
    EXPECT_EQ(t.ColumnWidth[1], 82);
    EXPECT_EQ(t.ColumnWidth[2], 91);
    EXPECT_EQ(t.StripTop, 38);
    // Row 2 is case 2, so each ramp adds 2 to its base: 12, 52 and 92.
    EXPECT_DOUBLE_EQ(V(2, 1), 12);
    EXPECT_DOUBLE_EQ(V(2, 5), 52);
    EXPECT_DOUBLE_EQ(V(2, 7), 92);
    const int ym = RowOf(29, 8);
    // A Y- row fills only the columns of its own direction: the X moment stays 0, while the third
    // capacity values, 3 and 7, go to the Y moment and the Y shear.
    EXPECT_DOUBLE_EQ(V(ym, 1), 0);
    EXPECT_DOUBLE_EQ(V(ym, 3), 3);
    EXPECT_DOUBLE_EQ(V(ym, 7), 7);

    port.in.FeaResultsFlag = 1;
    port.vertical.FeaPieceCount = 3;
    LoadCaseNames();
    EXPECT_EQ(t.StripMultiColumn, 3);
}

TEST_F(LoadCaseNamesTest, WallEffectMarksOfABeam) {
    port.in.InfillWallEffect = 1;
    // Seismic cases 9..12 of the left moment peak at 40; wall-effect cases
    // 18..21: 30 (no), 40 (equal: no), 50 (yes), 45 (below the new maximum).
    port.beam.LeftMoment = CaseArray{};
    // Sizes are compared without the sign: -40 sets the peak to 40, and the -40 of case 19 only
    // equals it.
    port.beam.LeftMoment[9] = -40;
    port.beam.LeftMoment[18] = 30;
    port.beam.LeftMoment[19] = -40;
    port.beam.LeftMoment[20] = 50;
    port.beam.LeftMoment[21] = 45;
    LoadCaseNames();
    EXPECT_EQ(LoadCaseTable.CaseMark[RowOf(18, 6)][1], 0);
    EXPECT_EQ(LoadCaseTable.CaseMark[RowOf(19, 6)][1], 0);
    // A mark is stored as -1. Case 20 also raises the peak to 50, so 45 gets no mark although it
    // exceeds every seismic value.
    EXPECT_EQ(LoadCaseTable.CaseMark[RowOf(20, 6)][1], -1);
    EXPECT_EQ(LoadCaseTable.CaseMark[RowOf(21, 6)][1], 0);
    // A nonlinear analysis never marks.
    port.in.Nonlinear = 1;
    // The first run left a mark in the row of case 20, so this also checks that old marks are
    // cleared, over rows 0 to 40.
    LoadCaseNames();
    for (int r = 0; r <= 40; ++r) EXPECT_EQ(LoadCaseTable.CaseMark[r][1], 0);
}

TEST_F(LoadCaseNamesTest, FoundationsAndPiles) {
    port.in.CurrentMemberKind = 8;
    // Element 2 of FoundationValue feeds column 3, so case 1 shows 30 + 1 = 31.
    port.foundation.FoundationValue[2] = Ramp(30);
    LoadCaseNames();
    EXPECT_EQ(LoadCaseTable.ValueColumnCount, 3);
    EXPECT_EQ(LoadCaseTable.ColumnHeader[1], "Mx (tm)");
    EXPECT_EQ(LoadCaseTable.ColumnHeader[3], "Nz (t)");
    EXPECT_DOUBLE_EQ(V(1, 3), 31);

    // A pile while there are no pile records keeps the previous columns.
    port.in.CurrentMemberKind = 15;
    // PileRecordCount is still 0, so the columns and values of the foundation above have to
    // survive this call; running it on an empty table would prove nothing.
    LoadCaseNames();
    EXPECT_EQ(LoadCaseTable.ValueColumnCount, 3);
    EXPECT_DOUBLE_EQ(V(1, 3), 31);
    port.in.PileRecordCount = 4;
    // Member 3 reads pile record 3. Row 8 is case 9, which gives 7 + 9 = 16.
    port.piles[3] = Ramp(7);
    LoadCaseNames();
    EXPECT_EQ(LoadCaseTable.ValueColumnCount, 1);
    EXPECT_EQ(LoadCaseTable.StripDecimalLength, 12);
    EXPECT_EQ(LoadCaseTable.ColumnWidth[0], 95);
    EXPECT_DOUBLE_EQ(V(8, 1), 16);
}

TEST_F(LoadCaseNamesTest, FiniteElementPickers) {
    // Without finite-element results only the first two cases and the three moments are offered,
    // and the movie tick is taken off.
    FillFeaCasePickers();
    EXPECT_EQ(port.pickerCases, (std::vector<std::string>{"1.(G+G+G+G)", "2.(Q+Q+Q+Q)"}));
    EXPECT_EQ(port.pickerParts, (std::vector<std::string>{"M11 Plate moment", "M22 Plate moment", "M12 Plate moment"}));
    EXPECT_EQ(port.unticked, 1);

    Language.EnglishFlag = 1;
    port.in.FeaResultsFlag = 1;
    FillFeaCasePickers();
    // With results the list is fixed at 15 cases: soil and thermal are offered even though neither
    // is loaded here, the latter with a change of 0. The vector counts from 0, so case 8 is at 7.
    ASSERT_EQ(port.pickerCases.size(), 15u);
    EXPECT_EQ(port.pickerCases[7], "Soil");
    EXPECT_EQ(port.pickerCases[8], "X-Seismic+%5");
    EXPECT_EQ(port.pickerCases[14], "Thermal (0°C)");
    EXPECT_EQ(port.pickerParts.size(), 6u);
    EXPECT_EQ(port.pickerParts[2], "Q12 Plate shear stress");
    // Still 1 from the first call: with results present the tick is left alone.
    EXPECT_EQ(port.unticked, 1);
}

// A panel beam: the beam record the sheet passes in (wall-panel record 4),
// the wall-panel record in the main vertical buffer (no member below, bottom
// storey 2: eleven columns), moments shown times 2 and forces times 3. The
// main beam buffer holds an ordinary beam and must not be read.
TEST_F(LoadCaseNamesTest, PanelBeamBranch) {
    port.in.MomentUnitFactor = 2;
    port.in.ForceUnitFactor = 3;
    port.in.ShowNonlinearCases = 1;
    port.in.Nonlinear = 1;
    port.in.ShowCapacityCases = 1;
    port.in.SpectrumCodeFlag = 1;
    port.in.StructuralSystemFlag = 1;
    BeamCaseRecord sheet;
    sheet.PanelRecord = 4;
    sheet.LeftMoment = Ramp(100);
    sheet.RightMoment = Ramp(200);
    sheet.LeftShear = Ramp(500);
    sheet.RightShear = Ramp(600);
    // None of the eleven columns shows the beam's torsion, so no expected value below comes from
    // base 900.
    sheet.LeftTorsion = Ramp(900);
    port.vertical.TopMomentX = Ramp(10);
    port.vertical.BottomMomentX = Ramp(20);
    port.vertical.TopMomentY = Ramp(30);
    port.vertical.BottomMomentY = Ramp(40);
    port.vertical.AxialForce = Ramp(50);
    port.vertical.ShearX = Ramp(60);
    port.vertical.ShearY = Ramp(70);
    port.vertical.MemberBelow = 0;
    port.vertical.BottomStorey = 2;
    VerticalCaseRecord wallNl;  // file 35, record 4
    wallNl.TopMomentX = Ramp(-10);
    port.nonlinearWallFile[4] = wallNl;
    BeamCaseRecord beamNl;  // beam file, record BeamTotal 12 + member 3
    beamNl.LeftMoment = Ramp(-100);
    beamNl.RightShear = Ramp(-600);
    port.beamFile[15] = beamNl;
    // The four elements are X-, X+, Y- and Y+, as in the beam and column capacity records.
    port.wallCapacity.CapacityMoment = {1, 2, 3, 4};
    port.wallCapacity.CapacityAxial = {5, 6, 7, 8};
    port.wallCapacity.CapacityShear = {9, 10, 11, 12};

    LoadCaseNames(sheet);

    const LoadCaseTableState& t = LoadCaseTable;
    // Rows: 7 patterns, 4 seismic, 4 nonlinear, 2 first-stage (a panel
    // beam), 4 capacity, 2 wind.
    EXPECT_EQ(Indexes(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 23, 24, 25, 26, 16, 17, 27, 28, 29,
                                           30, 13, 14}));
    EXPECT_EQ(t.ValueColumnCount, 11);
    EXPECT_EQ(t.ShownRowCount, 23);
    EXPECT_EQ(t.StripTop, 38);
    EXPECT_EQ(t.StripLeft, 5);
    EXPECT_EQ(t.StripDecimalLength, 10);
    const std::vector<std::string> headers = {"LOAD CASE",  "ustMx (tm)", "altMx (tm)", "ustMy (tm)",
                                              "altMy (tm)", "Nz (t)",     "Tx (t)",     "Ty (t)",
                                              "Sol M (tm)", "Sag M (tm)", "Sol T (t)",  "Sag T (t)"};
    const std::vector<int> widths = {85, 80, 80, 80, 80, 72, 72, 80, 80, 80, 80, 80};
    for (long c = 0; c <= 11; ++c) {
        EXPECT_EQ(t.ColumnHeader[c], headers[static_cast<std::size_t>(c)]) << c;
        EXPECT_EQ(t.ColumnWidth[c], widths[static_cast<std::size_t>(c)]) << c;
    }
    // Row 1, case 1: the wall's 11, 21, 31, 41 (x 2), 51, 61, 71 (x 3), then
    // the beam's left M 101, right M 201 (x 2), left T 501, right T 601 (x 3).
    const double row1[11] = {22, 42, 62, 82, 153, 183, 213, 202, 402, 1503, 1803};
    for (int c = 1; c <= 11; ++c) EXPECT_DOUBLE_EQ(V(1, c), row1[c - 1]) << c;
    // First stage X, case 16: the wall's top My 46 x 2; the beam's left T 516 x 3.
    const int fs = RowOf(16, 10);
    // Seven patterns, four seismic and four nonlinear rows come first, so the first-stage rows
    // begin at row 16, which here happens to equal the case number.
    ASSERT_EQ(fs, 16);
    EXPECT_DOUBLE_EQ(V(fs, 3), 92);
    EXPECT_DOUBLE_EQ(V(fs, 10), 1548);
    // Nonlinear X-, case 23, element 9: wall top Mx -10 + 9 = -1 (x 2);
    // beam left M -91 (x 2), right T -591 (x 3); the rest of file 35's
    // record is zero.
    const int n1 = RowOf(23, 9);
    EXPECT_DOUBLE_EQ(V(n1, 1), -2);
    EXPECT_DOUBLE_EQ(V(n1, 5), 0);
    EXPECT_DOUBLE_EQ(V(n1, 8), -182);
    EXPECT_DOUBLE_EQ(V(n1, 11), -1773);
    EXPECT_DOUBLE_EQ(V(RowOf(26, 9), 1), 4);  // element 12: -10 + 12 = 2, x 2
    // One read of the beam file serves all four nonlinear rows.
    EXPECT_EQ(port.beamReads, (std::vector<std::int32_t>{15}));
    // Capacity rows from the wall capacity record 4.
    // X- (k 0): columns 1, 2 = moment 1 x 2; 5 = axial 5 x 3; 6 = shear 9 x 3.
    const double xMinus[11] = {2, 2, 0, 0, 15, 27, 0, 0, 0, 0, 0};
    // Y+ (k 3): columns 3, 4 = moment 4 x 2; 5 = axial 8 x 3; 7 = shear 12 x 3.
    const double yPlus[11] = {0, 0, 8, 8, 24, 0, 36, 0, 0, 0, 0};
    for (int c = 1; c <= 11; ++c) {
        // Each capacity moment appears twice, in the top and bottom columns of its direction. The
        // plus rows keep their sign here, unlike those of an ordinary beam.
        EXPECT_DOUBLE_EQ(V(RowOf(27, 8), c), xMinus[c - 1]) << c;
        EXPECT_DOUBLE_EQ(V(RowOf(30, 8), c), yPlus[c - 1]) << c;
    }
    // The record number comes from the panel (4), not from the member (3).
    EXPECT_EQ(port.capacityReads, (std::vector<std::int32_t>{4}));
    // A panel with a member below, or with no bottom storey, shows seven columns.
    for (const auto& [below, bottom] : {std::pair<int, int>{1, 2}, std::pair<int, int>{0, 0}}) {
        port.vertical.MemberBelow = static_cast<std::int16_t>(below);
        port.vertical.BottomStorey = static_cast<std::int16_t>(bottom);
        LoadCaseNames(sheet);
        // The four beam columns are dropped, but the strip stays at the panel position 38, where
        // an ordinary beam has 22.
        EXPECT_EQ(t.ValueColumnCount, 7);
        EXPECT_EQ(t.StripTop, 38);
    }
}

// The beam record a sheet passes in decides the branch and the values, not
// whatever the main beam buffer last held.
TEST_F(LoadCaseNamesTest, TheSheetsBeamRecordIsTheOneShown) {
    // With these two flags a panel beam gets first-stage rows, so their absence below shows that
    // the ordinary branch was taken.
    port.in.SpectrumCodeFlag = 1;
    port.in.StructuralSystemFlag = 1;
    port.beam.PanelRecord = 7;  // a panel beam left in the buffer
    BeamCaseRecord sheet;
    sheet.LeftMoment = Ramp(1000);
    sheet.AxialForce = Ramp(1);  // case 1 carries an axial force: 7 columns
    LoadCaseNames(sheet);
    EXPECT_EQ(LoadCaseTable.StripTop, 22);
    EXPECT_EQ(LoadCaseTable.ValueColumnCount, 7);
    EXPECT_EQ(RowOf(16, 10), 0);  // no first-stage rows for an ordinary beam
    EXPECT_EQ(LoadCaseTable.ColumnHeader[0], "KOMBINASYON");
    EXPECT_DOUBLE_EQ(V(1, 1), 1001);
    EXPECT_DOUBLE_EQ(V(1, 7), 2);
}

// A kind without values of its own (slab 1, raft 10, a pile without pile
// records) keeps the earlier values: the Z row is not scaled again.
TEST_F(LoadCaseNamesTest, KindsWithoutValuesKeepTheScaledVerticalRow) {
    port.in.SeismicCodeIndex = 6;
    port.in.SpectralAccelerationS = 0.9f;
    LoadCaseNames();
    const int r = RowOf(1, 11);
    // Seven patterns and four seismic rows come before it.
    ASSERT_EQ(r, 12);
    const double scaled = 101 * 2.0 / 3.0 * 0.9f;  // 60.6
    ASSERT_NEAR(V(r, 1), scaled, 1e-9);
    // The kinds run one after another on the same table, so a value spoiled by one kind would also
    // fail the next.
    for (const std::int32_t kind : {1, 10, 15}) {
        SCOPED_TRACE(kind);
        port.in.CurrentMemberKind = kind;
        LoadCaseNames();
        // The kept values belong to row numbers, so they stay right only while the rows keep their
        // places.
        ASSERT_EQ(RowOf(1, 11), r);
        // A second scaling would turn 60.6 into 36.36.
        EXPECT_NEAR(V(r, 1), scaled, 1e-9);
        EXPECT_NEAR(V(r, 2), 201 * 2.0 / 3.0 * 0.9f, 1e-9);
    }
}

}  // namespace
}  // namespace common
