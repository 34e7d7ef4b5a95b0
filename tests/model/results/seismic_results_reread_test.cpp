// The seismic report reads the earthquake files again before each build:
// what a missing or short file does not give keeps the previous read's
// values, a complete file replaces them, and the pushover and ground-motion
// tables always start empty.
#include "model/results/seismic_results.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "common/helpers/language_state.h"
#include "common/helpers/number_text_state.h"
#include "model/project/working_folder.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"

namespace model {
namespace {

// Two rows: levels 3 and 6.5, centres of rigidity x 5.5 / 5.75.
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
    "0,0\r\n"
    "\"OTHER\",0,0\r\n0,0,0\r\n";

// One mode; design forces 3 and 4 (X), 7 and 8 (Y): sums 7 and 15.
const char* const OneMode =
    "1\r\n0.5,1,80,0,0\r\n1,2,0,0,0,0\r\n1,1,1,1,1,1\r\n"
    "1,2,3,5,6,7\r\n1,2,4,5,6,8\r\n0,0,0,0\r\n0,0,0,0\r\n";

class SeismicReread : public ::testing::Test {
protected:
    void SetUp() override {
        rt::Files.CloseAll();
        SeismicResults = SeismicResultsState{};
        common::NumberText = common::NumberTextState{};
        common::Language.EnglishFlag = 1;
        c.BasePath = dir.File("P");
        c.ProgramFolder = dir.File("");
    }
    void TearDown() override {
        rt::Files.CloseAll();
        common::Language = common::LanguageState{};
    }
    void Remove(const std::string& name) { std::remove(dir.File(name).c_str()); }
    // The complete project: rows, modes, a pushover history and a record.
    void WriteComplete() {
        dir.Write("P.EAR", TwoRows);
        dir.Write("P.CQC", OneMode);
        dir.Write("P.HST", "1,1,0,10,0,0,0,2,0,0\r\n2,2,0,12,0,0,0,0,0,0\r\n");
        dir.Write("ELCENTRO.ACC", "0,1\r\n0.1,-2\r\n");
    }
    testing_support::TempFolder dir;
    SeismicReadContext c;
};

TEST_F(SeismicReread, AMissingEarthquakeFileKeepsTheDiaphragmTables) {
    WriteComplete();
    ReadSeismicResults(c);
    ASSERT_EQ(SeismicResults.NoSeismicResults, 0);
    Remove("P.EAR");
    Remove("P.HST");
    Remove("ELCENTRO.ACC");
    ReadSeismicResults(c);
    const SeismicResultsState& s = SeismicResults;
    EXPECT_EQ(s.NoSeismicResults, 1);
    EXPECT_EQ(s.DiaphragmCount, 2);
    EXPECT_DOUBLE_EQ(s.DiaphragmLevel[2], 6.5);
    EXPECT_DOUBLE_EQ(s.CentreX[2], 5.75);
    EXPECT_EQ(common::NumberText.SeismicStoreyCount, 2);
    EXPECT_EQ(s.AnalysisStatusText, "LINEAR ANALYSIS /STATIC ANALYSIS:OTHER");
    // The modes are read again: sums 3 + 4 and 7 + 8, not doubled.
    EXPECT_DOUBLE_EQ(s.DesignForceSumX, 7);
    EXPECT_DOUBLE_EQ(s.DesignForceSumY, 15);
    // The pushover and ground-motion tables start empty on every read.
    EXPECT_EQ(s.PushoverX.Count, 0);
    EXPECT_EQ(s.PushoverX.TargetStep, 0);
    EXPECT_DOUBLE_EQ(s.PushoverX.Steps[1].C2, 0);
    EXPECT_DOUBLE_EQ(s.PushoverX.BaseShearRatio, 1.0);
    EXPECT_EQ(s.PushoverLineCount, 0);
    EXPECT_EQ(s.GroundMotionName, "");
    EXPECT_EQ(s.GroundMotionSampleCount, 0);
    EXPECT_EQ(s.HalfCycleCount, 0);
}

// A file that ends after the first row changes that row; row 2 and the
// centres keep the previous read's values.
TEST_F(SeismicReread, AShortFileKeepsTheRestOfThePreviousRead) {
    WriteComplete();
    ReadSeismicResults(c);
    dir.Write("P.EAR", "2,24\r\n50,20,4,0,0,1,0\r\n");
    ReadSeismicResults(c);
    const SeismicResultsState& s = SeismicResults;
    EXPECT_EQ(s.NoSeismicResults, 0);
    EXPECT_DOUBLE_EQ(s.WeightG[1], 50);
    EXPECT_DOUBLE_EQ(s.DiaphragmLevel[1], 4);
    EXPECT_DOUBLE_EQ(s.DiaphragmLevel[2], 6.5);
    EXPECT_DOUBLE_EQ(s.WeightG[2], 90);
    EXPECT_EQ(s.AnalysisStoreyCount, 2);
    EXPECT_DOUBLE_EQ(s.CentreX[1], 5.5);
    // One row read this time.
    EXPECT_EQ(common::NumberText.SeismicStoreyCount, 1);
}

// A complete file read over another replaces every value it holds, and the
// pushover history of the new read alone is kept.
TEST_F(SeismicReread, ACompleteFileReplacesThePreviousValues) {
    WriteComplete();
    ReadSeismicResults(c);
    std::string other = TwoRows;
    other.replace(other.find("6.5"), 3, "7.0");
    other.replace(other.find("5,5.75"), 6, "5,6.25");
    dir.Write("P.EAR", other);
    dir.Write("P.HST", "1,1,0,30,0,0,0,0,0,0\r\n1,2,0,12,0,0,0,0,0,0\r\n");
    ReadSeismicResults(c);
    const SeismicResultsState& s = SeismicResults;
    EXPECT_DOUBLE_EQ(s.DiaphragmLevel[2], 7.0);
    EXPECT_DOUBLE_EQ(s.CentreX[2], 6.25);
    EXPECT_EQ(s.PushoverX.Count, 1);
    EXPECT_DOUBLE_EQ(s.PushoverX.Steps[1].C2, 30);
    EXPECT_EQ(s.PushoverX.PerformanceStep, 1);
    EXPECT_EQ(s.PushoverX.TargetStep, 0);  // the first history's flag 2 is gone
    EXPECT_EQ(s.PushoverLineCount, 1);
    EXPECT_EQ(s.HalfCycleCount, 1);  // one sign change in the record: not two
}

// ".DIS" gone on the re-read: its displacements read as zeros.
// No ".DIS" reads as an empty file: the cases 1..16 and, for a linear
// analysis with infill-wall cases, the four cases 18..21 too are zeros.
// Without infill-wall cases those four are not read and keep their values.
TEST_F(SeismicReread, AMissingDisplacementFileGivesZeros) {
    WriteComplete();
    SeismicResults.CaseDispX[9][1] = 0.25;
    SeismicResults.CaseRot[16][2] = 0.5;
    c.InfillCaseCount = 4;
    auto presetInfill = [] {
        SeismicResults.InfillDispX[1][1] = 0.25;
        SeismicResults.InfillDispY[4][2] = 0.25;
        SeismicResults.InfillRot[2][1] = 0.25;
    };
    presetInfill();
    ReadSeismicResults(c);
    EXPECT_EQ(SeismicResults.CaseDispX[9][1], 0);
    EXPECT_EQ(SeismicResults.CaseRot[16][2], 0);
    EXPECT_EQ(SeismicResults.InfillDispX[1][1], 0);
    EXPECT_EQ(SeismicResults.InfillDispY[4][2], 0);
    EXPECT_EQ(SeismicResults.InfillRot[2][1], 0);
    c.InfillCaseCount = 0;
    presetInfill();
    ReadSeismicResults(c);
    EXPECT_EQ(SeismicResults.InfillDispX[1][1], 0.25);
    EXPECT_EQ(SeismicResults.InfillRot[2][1], 0.25);
}

// The demo project read as the start-up reads it, then read again by the
// report after its ".EAR" has gone: one diaphragm row per storey of the
// three-storey demo stays, with its levels, and the result-presence flag is
// set; the pushover history, gone too, leaves no steps.
TEST_F(SeismicReread, TheDemoKeepsItsRowsWhenItsEarthquakeFileIsGone) {
    ASSERT_TRUE(testing_support::OpenDemoProject(dir, {"--nonlinear"}));
    ReadSeismicResults();
    const SeismicResultsState first = SeismicResults;
    ASSERT_EQ(first.DiaphragmCount, 3);
    ASSERT_GT(first.PushoverX.Count, 0);
    std::remove((Paths.ProjectBasePath + ".EAR").c_str());
    std::remove((Paths.ProjectBasePath + ".HST").c_str());
    ReadSeismicResults();
    const SeismicResultsState& s = SeismicResults;
    EXPECT_EQ(s.NoSeismicResults, 1);
    EXPECT_EQ(s.DiaphragmCount, 3);
    for (int d = 1; d <= 3; ++d) {
        EXPECT_DOUBLE_EQ(s.DiaphragmLevel[d], first.DiaphragmLevel[d]);
        EXPECT_DOUBLE_EQ(s.WeightG[d], first.WeightG[d]);
    }
    EXPECT_GT(s.DiaphragmLevel[3], s.DiaphragmLevel[1]);
    EXPECT_EQ(s.AnalysisStatusText, first.AnalysisStatusText);
    EXPECT_EQ(s.PushoverX.Count, 0);
    EXPECT_EQ(s.PushoverLineCount, 0);
}

}  // namespace
}  // namespace model
