/*
 * Feeds modes to MassParticipationReport and checks the lines it appends to a ReportLineList. The
 * modes come either from a period file beside BasePath or from the arrays in SeismicResults.
 * BasePath points into a temporary folder, so a test picks the source by writing P.TP1 or P.TP2,
 * or by writing neither and filling the arrays.
 */
#include "virmon/seismic/mass_participation.h"

#include <gtest/gtest.h>

#include "common/helpers/language_state.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"

namespace virmon {
namespace {

using namespace ::model;

class MassParticipationTest : public ::testing::Test {
protected:
    void SetUp() override {
        SeismicResults = SeismicResultsState{};
        ReportRun = SeismicReportRun{};
        common::Language.EnglishFlag = 1;
        in.SeismicCode = 6;
        in.BasePath = dir.File("P");
    }
    void TearDown() override {
        common::Language = common::LanguageState{};
        rt::Files.CloseAll();
        ResultFiles = ResultFileState{};
    }
    // An index past the end reads as an empty text, so a short report fails the comparison instead
    // of reading outside the list.
    std::string Line(std::size_t k) const { return k < out.lines.size() ? out.lines[k].first : ""; }
    testing_support::TempFolder dir;
    SeismicReportInputs in;
    ReportLineList out;
};

TEST_F(MassParticipationTest, DominantModesOfThePeriodFile) {
    // Two modes with the same X share: the first one's period is shown; a
    // period of 0 reads as 0.01 s.
    dir.Write("P.TP1", "1,1,1,1\r\n1,1,1,1,1\r\n\r\n\r\n3\r\n0.5,0.70,0.1\r\n0,0.70,0.2\r\n0.3,0.01,0.65\r\n");
    // Rows hold period, X share, Y share: X ties at 0.70 and keeps row 1 (0.5 s), Y peaks at 0.65
    // in row 3 (0.3 s).
    MassParticipationReport(out, in);
    ASSERT_EQ(out.lines.size(), 3u);
    EXPECT_EQ(Line(0), "TBDY2018-5.6.2.2 b- MASS PARTICIPATION IN CONTROL");
    EXPECT_EQ(Line(1), "Tx=0.5   MPRx=%70.0 > 70 ò");
    EXPECT_EQ(Line(2), "Ty=0.3   MPRy=%65.0 < 70 ñ");
}

TEST_F(MassParticipationTest, CqcModesWhenTheFileHasNone) {
    common::Language.EnglishFlag = 0;
    // Shares are percentages here (80), not fractions as in the file (0.80). X is led by mode 1, Y
    // by mode 2 (75 against 1).
    SeismicResults.ModeCount = 2;
    SeismicResults.Period[1] = 0.8;
    SeismicResults.PartX[1] = 80;
    SeismicResults.PartY[1] = 1;
    SeismicResults.Period[2] = 0.6;
    SeismicResults.PartY[2] = 75;
    MassParticipationReport(out, in);
    ASSERT_EQ(out.lines.size(), 3u);
    EXPECT_EQ(Line(0), "TBDY2018-5.6.2.2 b- KUTLE KATILIM KONTROLU   (DEPREM RAPORU, MODAL ANALIZ YAPI PERYODLARINA BAKIN)");
    EXPECT_EQ(Line(1), "Tx=0.8s.  KKOx=%80.0 > 70 ò");
}

TEST_F(MassParticipationTest, OnlyForTheSingleModeAnalysisOfTheNewCodes) {
    SeismicResults.ModeCount = 1;
    SeismicResults.Period[1] = 0.8;
    SeismicResults.PartX[1] = SeismicResults.PartY[1] = 80;
    in.AnalysisKind = 1;
    MassParticipationReport(out, in);
    in.PerformanceMode = 1;
    MassParticipationReport(out, in);
    in.AnalysisKind = 0;
    in.PerformanceMode = 0;
    in.SeismicCode = 5;
    MassParticipationReport(out, in);
    // The three calls share one list without clearing it, so a line from any of them would show
    // here.
    EXPECT_TRUE(out.lines.empty());
}

TEST_F(MassParticipationTest, TorsionLineInAPerformanceAssessment) {
    SeismicResults.ModeCount = 1;
    SeismicResults.Period[1] = 0.8;
    SeismicResults.PartX[1] = SeismicResults.PartY[1] = 80;
    in.PerformanceMode = 1;
    MassParticipationReport(out, in);
    ASSERT_EQ(out.lines.size(), 5u);
    EXPECT_EQ(Line(3), "nbi=0.00 < 1.4 ò");
    EXPECT_EQ(Line(4), "");
    // The factor is a side effect left in ReportRun, which SetUp has reset.
    EXPECT_DOUBLE_EQ(ReportRun.DisplacementFactor, 0.4);
}

TEST_F(MassParticipationTest, FiniteElementPeriodFileOnlyWhileItsResultsAreShown) {
    dir.Write("P.TP1", "1,1,1,1\r\n1,1,1,1,1\r\n\r\n\r\n1\r\n0.5,0.80,0.75\r\n");
    dir.Write("P.TP2", "1,1,1,1\r\n1,1,1,1,1\r\n\r\n\r\n1\r\n0.4,0.90,0.85\r\n");
    struct Case {
        int projectAsksFea;
        float resultsShown;
        const char* line;
    };
    // The project's analysis choice alone does not pick the file; the
    // results shown do.
    for (const Case c : {Case{1, 0.0f, "Tx=0.5   MPRx=%80.0 > 70 ò"}, Case{0, 1.0f, "Tx=0.4   MPRx=%90.0 > 70 ò"}}) {
        // Without clearing, Line(1) would still be the first case's line in the second pass.
        out.Clear();
        in.FiniteElementMode = c.projectAsksFea;
        ResultFiles.FeaResultsFlag = c.resultsShown;
        MassParticipationReport(out, in);
        EXPECT_EQ(Line(1), c.line) << c.projectAsksFea;
    }
}

}  // namespace
}  // namespace virmon
