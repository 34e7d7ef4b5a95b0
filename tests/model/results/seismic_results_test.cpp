#include "model/results/seismic_results.h"

#include <gtest/gtest.h>

#include "common/helpers/number_text_state.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"
#include "model/project/working_folder.h"

namespace model {
namespace {

class SeismicResultsTest : public ::testing::Test {
protected:
    void SetUp() override {
        rt::Files.CloseAll();
        SeismicResults = SeismicResultsState{};
        common::NumberText = common::NumberTextState{};
        Paths = ProjectPaths{};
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
    ReadSeismicResults();
    const SeismicResultsState& s = SeismicResults;
    EXPECT_EQ(s.NoSeismicResults, 0);
    EXPECT_EQ(s.DiaphragmCount, 2);
    EXPECT_EQ(s.AnalysisStoreyCount, 2);
    EXPECT_DOUBLE_EQ(s.DiaphragmLevel[2], 6.5);
    EXPECT_EQ(s.DiaphragmLinkB[2], 1);
    EXPECT_EQ(s.DiaphragmLinkA[2], 1);
    EXPECT_EQ(s.DiaphragmStorey[2], 2);
    EXPECT_DOUBLE_EQ(s.CentreX[1], 5.5);
    EXPECT_DOUBLE_EQ(s.CentreY[1], 4.25);
    EXPECT_DOUBLE_EQ(s.CentreX[2], 5.75);
    EXPECT_DOUBLE_EQ(s.CentreY[2], 3.5);
    EXPECT_EQ(common::NumberText.SeismicStoreyCount, 2);
    EXPECT_EQ(common::NumberText.SeismicRowStorey[2], 2);
    EXPECT_DOUBLE_EQ(s.SeismicRowLevel[1], 3);
    EXPECT_FALSE(rt::Files.IsOpen(1));
}

TEST_F(SeismicResultsTest, AMissingFileLeavesNoRows) {
    SeismicResults.DiaphragmCount = 9;
    ReadSeismicResults();
    EXPECT_EQ(SeismicResults.NoSeismicResults, 1);
    EXPECT_EQ(SeismicResults.DiaphragmCount, 0);
}

TEST_F(SeismicResultsTest, AFileEndingEarlyKeepsWhatWasRead) {
    dir.Write("P.EAR", "2,24\r\n100,20,3,0,0,1,0\r\n");
    ReadSeismicResults();
    EXPECT_EQ(SeismicResults.DiaphragmCount, 2);
    EXPECT_EQ(SeismicResults.DiaphragmStorey[1], 1);
    EXPECT_EQ(SeismicResults.AnalysisStoreyCount, 0);
    EXPECT_FALSE(rt::Files.IsOpen(1));
}

}  // namespace
}  // namespace model
