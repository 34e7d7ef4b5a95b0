/*
 * Writes the files of a small project into a temporary folder, runs ReadSeismicResults and checks
 * the tables left in the global SeismicResults. ".EAR" gives the diaphragm rows and the record
 * counts that locate a load case in ".DIS"; ".CQC" gives modes and design forces, ".HST" the
 * pushover steps and an ".ACC" file the ground motion. Some tests let the reader take its path
 * from the global Paths, others pass a SeismicReadContext. BuildDirectionSets and CountHinges are
 * also called directly on values set by hand. Several tests check that the reader gives its file
 * number back, even after an error.
 */
#include "model/results/seismic_results.h"

#include <gtest/gtest.h>

#include "common/helpers/number_text_state.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"
#include "model/project/working_folder.h"
#include "common/helpers/language_state.h"
#include "platform/rt/filesys.h"
#include "platform/rt/errors.h"
#include "model/settings/options_file.h"

#include <string>
#include <vector>

namespace model {
namespace {

class SeismicResultsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The file table is shared by the whole process, and the checks on number 1 need it to be
        // free at the start.
        rt::Files.CloseAll();
        SeismicResults = SeismicResultsState{};
        common::NumberText = common::NumberTextState{};
        Paths = ProjectPaths{};
        // Serves the calls without an argument; Context gives the same path to the others.
        Paths.ProjectBasePath = dir.File("P");
    }
    void TearDown() override { rt::Files.CloseAll(); }
    testing_support::TempFolder dir;
};

// Two rows; row 2 is linked (fourth value B, fifth value A) to row 1.
const char* const TwoRows =
    "2,24\r\n"
    "100,20,3,0,0,1,0\r\n"
    "90,18,6.5,1,1,2,0\r\n"
    "0,72,6,2,0\r\n"
    "0.01,0.01,0,0\r\n0.02,0.02,0,0\r\n"
    "0.011,0.011,0,0\r\n0.021,0.021,0,0\r\n"
    "0,0,0,0\r\n0,0,0,0\r\n"
    "5,5.5,4,4.25\r\n"
    "5,5.75,4,3.5\r\n"
    "0,0\r\n";

TEST_F(SeismicResultsTest, DiaphragmRowsAndCentresAreRead) {
    dir.Write("P.EAR", TwoRows);
    // A mode count of zero is enough: the presence of the file keeps NoSeismicResults at 0.
    dir.Write("P.CQC", "0\r\n");
    ReadSeismicResults();
    const SeismicResultsState& s = SeismicResults;
    EXPECT_EQ(s.NoSeismicResults, 0);
    EXPECT_EQ(s.DiaphragmCount, 2);
    EXPECT_EQ(s.AnalysisStoreyCount, 2);
    EXPECT_DOUBLE_EQ(s.DiaphragmLevel[2], 6.5);
    EXPECT_EQ(s.DiaphragmLinkB[2], 1);
    EXPECT_EQ(s.DiaphragmLinkA[2], 1);
    // The storey is the sixth number of a row, separate from the row's own index.
    EXPECT_EQ(s.DiaphragmStorey[2], 2);
    // Of the four numbers on a centre line the second is X and the fourth is Y: "5,5.5,4,4.25"
    // gives 5.5 and 4.25.
    EXPECT_DOUBLE_EQ(s.CentreX[1], 5.5);
    EXPECT_DOUBLE_EQ(s.CentreY[1], 4.25);
    EXPECT_DOUBLE_EQ(s.CentreX[2], 5.75);
    EXPECT_DOUBLE_EQ(s.CentreY[2], 3.5);
    EXPECT_EQ(common::NumberText.SeismicStoreyCount, 2);
    EXPECT_EQ(common::NumberText.SeismicRowStorey[2], 2);
    EXPECT_DOUBLE_EQ(s.SeismicRowLevel[1], 3);
    EXPECT_FALSE(rt::Files.IsOpen(1));
}

// A missing ".EAR" leaves the diaphragm rows of the previous read.
TEST_F(SeismicResultsTest, AMissingFileKeepsThePreviousRows) {
    // No file supplies this 9, so finding it afterwards shows that the count was not touched.
    SeismicResults.DiaphragmCount = 9;
    ReadSeismicResults();
    EXPECT_EQ(SeismicResults.NoSeismicResults, 1);
    EXPECT_EQ(SeismicResults.DiaphragmCount, 9);
}

TEST_F(SeismicResultsTest, AFileEndingEarlyKeepsWhatWasRead) {
    // The header announces two rows but the file ends after one. The count of 2 stays, row 1 is
    // kept, and the storey count remains 0 because its line is not reached.
    dir.Write("P.EAR", "2,24\r\n100,20,3,0,0,1,0\r\n");
    ReadSeismicResults();
    EXPECT_EQ(SeismicResults.DiaphragmCount, 2);
    EXPECT_EQ(SeismicResults.DiaphragmStorey[1], 1);
    EXPECT_EQ(SeismicResults.AnalysisStoreyCount, 0);
    EXPECT_FALSE(rt::Files.IsOpen(1));
}

// The program folder is the temporary folder too, so a test does not depend on files installed
// elsewhere. The other fields keep their defaults until a test sets them.
SeismicReadContext Context(const testing_support::TempFolder& dir) {
    SeismicReadContext c;
    c.BasePath = dir.File("P");
    c.ProgramFolder = dir.File("");
    return c;
}

// ".DIS" with S = B + C records per case (B = 3 joint records, C = 3N); the
// value of case c, row d, component k (0 X, 1 Y, 2 rotation) is c + d/10 + k/100.
std::string DisFile(int n, int b) {
    // Stride of one case. With n = 2 and b = 3 it is 9, so case 16, row 2, Y is at index 15 * 9 +
    // 3 + 1 + 2 = 141 and holds 16.21.
    const int S = b + 3 * n;
    // The joint records at the head of a case stay zero, so an offset that is too small reads
    // zeros instead of a plausible displacement.
    std::vector<float> v(static_cast<std::size_t>(S * 16), 0.0f);
    // Case 10 alone is negative, so a peak taken by sign would differ from one taken by magnitude:
    // 9.2 against -10.2 for row 2 in X.
    for (int c = 1; c <= 16; ++c)
        for (int d = 1; d <= n; ++d)
            for (int k = 0; k < 3; ++k)
                v[static_cast<std::size_t>((c - 1) * S + b + d - 1 + k * n)] =
                    static_cast<float>((c == 10 ? -1 : 1) * (c + d / 10.0 + k / 100.0));
    return std::string(reinterpret_cast<const char*>(v.data()), v.size() * 4);
}

// The row table's own count (the first number of the file) is kept beside
// the row count of the second header line (its fourth number), which holds
// for the result tables.
TEST_F(SeismicResultsTest, RowTableKeepsItsOwnCount) {
    dir.Write("P.EAR", "2,24\r\n100,20,3,0,0,1,0\r\n90,18,6.5,1,1,2,0\r\n0,3,6,1,0\r\n");
    ReadSeismicResults(Context(dir));
    EXPECT_EQ(SeismicResults.RowTableCount, 2);
    EXPECT_EQ(SeismicResults.DiaphragmCount, 1);
    // Row 2 is still read, since the first count of 2 governs the rows, although DiaphragmCount
    // ends as 1.
    EXPECT_EQ(SeismicResults.DiaphragmStorey[2], 2);
}

TEST_F(SeismicResultsTest, DisplacementsAndStoreyPeaksAreReadByCaseAndRow) {
    dir.Write("P.EAR", "2,24\r\n100,20,3,0,0,1,0\r\n90,18,6.5,1,1,2,0\r\n0,3,6,2,0\r\n");
    dir.Write("P.DIS", DisFile(2, 3));
    ReadSeismicResults(Context(dir));
    const SeismicResultsState& s = SeismicResults;
    EXPECT_FLOAT_EQ(static_cast<float>(s.CaseDispX[1][1]), 1.1f);
    EXPECT_FLOAT_EQ(static_cast<float>(s.CaseDispY[16][2]), 16.21f);
    EXPECT_FLOAT_EQ(static_cast<float>(s.CaseRot[9][2]), 9.22f);
    // Storey 2: X peak of cases 9 and 10 by magnitude (case 10 is negative).
    EXPECT_FLOAT_EQ(s.StoreyPeakX[2], 10.2f);
    // This is case 12, row 1: 12 + 0.1 + 0.01. Case 16 holds a larger 16.11 but takes no part in
    // the peak.
    EXPECT_FLOAT_EQ(s.StoreyPeakY[1], 12.11f);
}

TEST_F(SeismicResultsTest, StoreyHundredHasItsPeak) {
    // The only row belongs to storey 100. Peaks are indexed by storey and displacements by row, so
    // row 1 must land at index 100, the highest storey tried here.
    dir.Write("P.EAR", "1,8\r\n100,20,300,0,0,100,0\r\n0,3,3,1,0\r\n");
    dir.Write("P.DIS", DisFile(1, 3));
    ReadSeismicResults(Context(dir));
    EXPECT_FLOAT_EQ(SeismicResults.StoreyPeakX[100], 10.1f);
    EXPECT_FLOAT_EQ(SeismicResults.StoreyPeakY[100], 12.11f);
}

TEST_F(SeismicResultsTest, AMissingDisplacementFileIsNotCreated) {
    dir.Write("P.EAR", "1,8\r\n100,20,3,0,0,1,0\r\n0,3,3,1,0\r\n");
    ReadSeismicResults(Context(dir));
    // Reading must not leave an empty ".DIS" in the project folder; the absent file counts as zero
    // displacements.
    EXPECT_FALSE(rt::FileExists(dir.File("P.DIS")));
    EXPECT_EQ(SeismicResults.CaseDispX[9][1], 0);
    EXPECT_FALSE(rt::Files.IsOpen(1));
}

TEST_F(SeismicResultsTest, NoModalFileMeansNoSeismicResults) {
    dir.Write("P.EAR", TwoRows);
    ReadSeismicResults(Context(dir));
    // With neither ".CQC" nor ".VEK" beside the ".EAR" file the flag is set, yet the rows already
    // read are kept.
    EXPECT_EQ(SeismicResults.NoSeismicResults, 1);
    EXPECT_EQ(SeismicResults.DiaphragmCount, 2);
}

TEST_F(SeismicResultsTest, RowCountsAboveTheLimitAreCut) {
    // The count is cut before any row is read, so a damaged header cannot index past tables sized
    // for MaxDiaphragmRows.
    dir.Write("P.EAR", "5000,1\r\n");
    ReadSeismicResults(Context(dir));
    EXPECT_EQ(SeismicResults.DiaphragmCount, MaxDiaphragmRows);
}

TEST_F(SeismicResultsTest, StatusTextNamesTheAnalysis) {
    // A transfer program name takes the place of the design code in the text. The third case shows
    // that a foreign program name does so too, even with a design code index of 3.
    struct Case {
        std::string program, transfer;
        int nonlinear, designCode;
        std::string expected;
    } cases[] = {
        {"Melvora 14.1", "", 0, 0, "LINEAR ANALYSIS /DesignCode:TS500t"},
        {"Melvora 14.1", "XPROG", 1, 0, "NONLINEAR ANALYSIS /TRANSFER PROGRAM:XPROG"},
        {"OTHER", "", 0, 3, "LINEAR ANALYSIS /STATIC ANALYSIS:OTHER"},
    };
    // The expected texts are the English ones. The language is global, so the default is put back
    // after the loop.
    common::Language.EnglishFlag = 1;
    for (const Case& k : cases) {
        // The quoted program name follows directly on the "0,0" line that ends TwoRows.
        dir.Write("P.EAR", std::string(TwoRows) + "\"" + k.program + "\",0,0,0,0,0\r\n");
        SeismicReadContext c = Context(dir);
        c.TransferProgramName = k.transfer;
        c.Nonlinear = k.nonlinear;
        c.DesignCodeIndex = k.designCode;
        ReadSeismicResults(c);
        EXPECT_EQ(SeismicResults.AnalysisStatusText, k.expected);
    }
    common::Language = common::LanguageState{};
}

// The option code is twice the analysis mode plus option 30.3; a mode whose
// code leaves the long range is a read error naming the value and the file.
TEST_F(SeismicResultsTest, AnalysisModeGivesTheOptionCodeOrARangeError) {
    // Options is global and the reader writes SeismicOptionCode into it, so the whole state is
    // saved here and restored at the end.
    const OptionsState kept = Options;
    Options.Value[30][3] = 1;
    // With the option at 1, mode 3 gives 2 * 3 + 1 = 7. Mode 1073741823 gives 2147483647, the
    // largest long, and still fits; 1810656823 doubled is 3621313646 and does not.
    struct Case {
        std::string mode;
        bool fails;
        int32_t code;
    } cases[] = {
        {"3", false, 7},
        {"-2", false, -3},
        {"1073741823", false, 2147483647},
        {"1810656823", true, 0},
        {"-1810656823", true, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.mode);
        dir.Write("P.EAR", std::string(TwoRows) + "\"Melvora 14.1\",0," + k.mode + "\r\n0,0,0\r\n");
        if (k.fails) {
            try {
                ReadSeismicResults(Context(dir));
                ADD_FAILURE() << "no read error";
            } catch (const rt::VbError& e) {
                EXPECT_EQ(e.number, rt::ErrOverflow);
                EXPECT_NE(e.description.find(k.mode), std::string::npos) << e.description;
                EXPECT_NE(e.description.find("P.EAR"), std::string::npos) << e.description;
            }
            // FreeFile returns the lowest unused number, so 1 means the reader closed ".EAR"
            // before the error left it. The text is printed if that fails.
            EXPECT_EQ(rt::FreeFile(), 1) << "the file stays open";
        } else {
            ReadSeismicResults(Context(dir));
            EXPECT_EQ(Options.SeismicOptionCode, k.code);
        }
    }
    Options = kept;
}

// Three modes of two rows: mode 1 X with a negative mass sum and more
// rotation than X (becomes torsional), mode 2 X, mode 3 Y.
TEST_F(SeismicResultsTest, ModesAreSortedByDirection) {
    dir.Write("P.EAR", TwoRows);
    dir.Write("P.CQC",
              "3\r\n"
              "0.9,1,10,0,60\r\n0.5,1,80,0,0\r\n0.45,2,0,85,0\r\n"
              "-1,-2,0,0,0,0\r\n1,2,0,0,0,0\r\n0,0,1,2,0,0\r\n"
              "5,5,5,5,1,1\r\n"
              "1,2,3,4,5,6\r\n7,8,9,10,11,12\r\n"
              "0,0,0,0\r\n0,0,0,0\r\n");
    ReadSeismicResults(Context(dir));
    const SeismicResultsState& s = SeismicResults;
    EXPECT_EQ(s.NoSeismicResults, 0);
    EXPECT_EQ(s.ModeCount, 3);
    EXPECT_EQ(s.ModesPerDirection, 1);
    // Mode 1 is marked as direction 1 in the file, but its rotation share of 60 exceeds its X
    // share of 10, so its flag becomes 4 and it is listed under torsion.
    EXPECT_EQ(s.DirFlags[1], 4);
    ASSERT_EQ(s.Directions[0].Count, 1);
    EXPECT_DOUBLE_EQ(s.Directions[0].Periods[1], 0.5);
    EXPECT_DOUBLE_EQ(s.Directions[0].Shapes[1][2], 2);
    ASSERT_EQ(s.Directions[1].Count, 1);
    // A shape line holds X for both rows, then Y, then rotation. Y therefore starts at the third
    // number, and "0,0,1,2,0,0" gives 1 for row 1.
    EXPECT_DOUBLE_EQ(s.Directions[1].Shapes[1][1], 1);
    ASSERT_EQ(s.Directions[2].Count, 1);
    EXPECT_DOUBLE_EQ(s.Directions[2].Periods[1], 0.9);
    // Forces come one line per row; the third number is the X force and the sixth the Y force, so
    // row 2 gives 9 and the Y sum is 6 + 12.
    EXPECT_DOUBLE_EQ(s.DesignForceX[2], 9);
    EXPECT_DOUBLE_EQ(s.DesignForceSumY, 6 + 12);
}

TEST_F(SeismicResultsTest, WithNoPositiveXModeEveryXModeIsListed) {
    SeismicResults = SeismicResultsState{};
    SeismicResultsState& s = SeismicResults;
    s.DiaphragmCount = 1;
    s.ModeCount = 2;
    // Index 0 is filler for both modes and freedoms. One row has three freedoms, X, Y and
    // rotation, and the X mass sum of both modes is 1 * -1 = -1.
    s.Shape = {{}, {0, -1, 0, 0}, {0, -1, 0, 0}};
    s.DofMass = {0, 1, 1, 1};
    s.Period[1] = 0.7;
    s.Period[2] = 0.3;
    s.DirFlags[1] = s.DirFlags[2] = 1;
    s.PartX[1] = s.PartX[2] = 50;
    BuildDirectionSets(1);  // finite-element mode: no reclassification
    // With no mode of positive sum to prefer, both are listed in file order instead of leaving the
    // direction empty.
    ASSERT_EQ(s.Directions[0].Count, 2);
    EXPECT_DOUBLE_EQ(s.Directions[0].Periods[2], 0.3);
}

TEST_F(SeismicResultsTest, HingeStatisticsNeedAForceTotal) {
    PushoverList list;
    list.Count = 2;
    list.Steps[1].C2 = 50;
    list.Steps[2].C2 = 100;
    // The second beam has ratios of 0, below the 0.001 where step 1 begins, so its levels of 5
    // must not reach any step.
    const std::vector<HingeEnd> ends = {{0.3, 0.8, 1, 3}, {0, 0, 5, 5}, {0.6, 0, 2, 0}};
    PushoverList zero = list;
    // The step forces are taken as a share of the total, 50 / 100 = 0.5 for step 1. A total of 0
    // gives no share, so the list stays uncounted.
    CountHinges(zero, 0, ends, true);
    EXPECT_EQ(zero.Steps[1].FirstHingeBeams, 0);
    CountHinges(list, 100, ends, true);
    // Ranges: step 1 (0.001, 0.501], step 2 (0.501, 0.2] (the last step ends at 0.2).
    EXPECT_EQ(list.Steps[1].FirstHingeBeams, 1);
    // The 0.3 of the first beam falls in step 1 and brings its level 1. Its 0.8 with level 3 and
    // the 0.6 of the third beam lie above 0.501.
    EXPECT_EQ(list.Steps[1].DamageLevel, 1);
    // The range of step 2 ends below its start and takes in no hinge, so without the carry-over
    // the level would be 0.
    EXPECT_EQ(list.Steps[2].DamageLevel, 1);  // raised to its predecessor's
}

TEST_F(SeismicResultsTest, PushoverStepsGoToTheirDirection) {
    dir.Write("P.EAR", TwoRows);
    dir.Write("P.CQC", "0\r\n");
    dir.Write("P.HST",
              "1,1,0,10,0,0,0,1,0,0\r\n"
              "2,1,0,20,0,0,0,0,0,0\r\n"
              "3,2,0,15,0,0,0,2,0,0\r\n");
    ReadSeismicResults(Context(dir));
    const SeismicResultsState& s = SeismicResults;
    // The second number of a line picks the direction, 1 for X and 2 for Y, and steps are counted
    // anew in each list.
    EXPECT_EQ(s.PushoverX.Count, 2);
    EXPECT_EQ(s.PushoverX.PerformanceStep, 2);
    // The third line is the first step of Y, so its flag 2 in the eighth column marks step 1 of
    // that list as the target.
    EXPECT_EQ(s.PushoverY.TargetStep, 1);
    EXPECT_DOUBLE_EQ(s.PushoverX.Steps[2].C2, 20);
    // This one keeps the file's own numbering across both directions.
    EXPECT_EQ(s.PushoverLastStepNumber, 3);
    EXPECT_FALSE(rt::Files.IsOpen(1));
}

TEST_F(SeismicResultsTest, GroundMotionHalfCycles) {
    dir.Write("P.EAR", TwoRows);
    dir.Write("ELCENTRO.ACC", "0,1\r\n0.1,3\r\n0.2,-2\r\n0.3,-4\r\n0.4,1\r\n");
    // No ".CQC" is written here: the ground motion is read even without modal results.
    ReadSeismicResults(Context(dir));
    const SeismicResultsState& s = SeismicResults;
    EXPECT_EQ(s.GroundMotionName, "ELCENTRO.ACC");
    EXPECT_EQ(s.GroundMotionSampleCount, 5);
    // The signs run + + - - +, which closes two half cycles. The last sample opens a third that
    // never ends and is not counted.
    EXPECT_EQ(s.HalfCycleCount, 2);
    // Peaks are stored as sample numbers from 1, not as values: 3 is sample 2 and -4 is sample 4.
    EXPECT_EQ(s.HalfCyclePeak[1], 2);
    EXPECT_EQ(s.HalfCyclePeak[2], 4);
}

// The joint and other record counts of one load case add up to the stride of
// the displacement file; a sum past the long range is a read error naming the
// file, never a wrapped stride.
TEST_F(SeismicResultsTest, RecordCountsPastTheLongRangeAreARangeError) {
    std::string text = TwoRows;
    const std::string counts = "0,72,6,2,0\r\n";
    // Each count fits a long by itself, but together they make 3621313646, past 2147483647.
    text.replace(text.find(counts), counts.size(), "0,1810656823,1810656823,2,0\r\n");
    dir.Write("P.EAR", text);
    try {
        ReadSeismicResults(Context(dir));
        ADD_FAILURE() << "no read error";
    } catch (const rt::VbError& e) {
        EXPECT_EQ(e.number, rt::ErrOverflow);
        EXPECT_NE(e.description.find("P.EAR"), std::string::npos) << e.description;
    }
    EXPECT_EQ(rt::FreeFile(), 1) << "the file stays open";
    dir.Write("P.EAR", TwoRows);
    ReadSeismicResults(Context(dir));
    // After the error the same process reads a good file normally: 72 joint records and 6 others
    // give a stride of 78.
    EXPECT_EQ(SeismicResults.CaseStride, 78);
}

}  // namespace
}  // namespace model
