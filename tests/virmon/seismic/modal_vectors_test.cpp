#include "virmon/seismic/modal_vectors.h"

#include <gtest/gtest.h>

#include "common/helpers/language_state.h"
#include "model/project/project_model.h"
#include "model/results/seismic_results.h"

namespace virmon {
namespace {

using namespace ::model;

// Two rows of 10 t at 3 m and 6 m; one mode per direction: X (1, 1) takes
// all the mass, Y (1, -1) none.
class ModalVectorsTest : public ::testing::Test {
protected:
    void SetUp() override {
        SeismicResults = SeismicResultsState{};
        ReportRun = SeismicReportRun{};
        common::Language.EnglishFlag = 1;
        SeismicResultsState& s = SeismicResults;
        s.AnalysisStoreyCount = s.DiaphragmCount = 2;
        s.ModesPerDirection = 1;
        for (int d = 1; d <= 2; ++d) {
            s.DiaphragmLevel[d] = 3.0 * d;
            s.WeightG[d] = 10;
        }
        for (auto& set : s.Directions) {
            set.Count = 1;
            set.Shapes.assign(2, std::vector<double>(3, 0.0));
        }
        s.Directions[0].Shapes[1] = {0, 1, 1};
        s.Directions[1].Shapes[1] = {0, 1, -1};
        s.Directions[2].Shapes[1] = {0, 0.5, 1};
        in.StoreyCount = 2;
        in.StoreyLevel[1] = 3;
        in.StoreyLevel[2] = 6;
        in.RequiredMassRatio = 0.9f;
    }
    void TearDown() override { common::Language = common::LanguageState{}; }
    SeismicReportInputs in;
    ReportLineList out;
};

TEST_F(ModalVectorsTest, ParticipationAndModeCheck) {
    ModalVectorsReport(out, in);
    const auto& l = out.lines;
    ASSERT_EQ(l.size(), 32u);
    EXPECT_EQ(l[0].second, 12);
    EXPECT_EQ(l[4].first, "   ¡  1 ¡  1.0000 ¡ ");
    EXPECT_EQ(l[7].first, "   ¡ M% ¡ 100.00  ¡  =  100.00");
    EXPECT_EQ(l[9].first, "     Mxr=ä[(äm.â)²/Mr]=      20.00 >  0.90 × äm=      18.00  (t)");
    EXPECT_EQ(l[10].first, "    mode number  OK.             ò");
    // Y: no participation, one mode for two rows.
    EXPECT_EQ(l[19].first, "   ¡ M% ¡   0.00  ¡   =    0.00");
    EXPECT_EQ(l[22].first, "    Insufficient mode number increase no.of modes ñ");
    EXPECT_EQ(l[29].first, "   ¡  2 ¡  1.0000 ¡ ");
}

TEST_F(ModalVectorsTest, RowsAtTheBasementAreLeftOut) {
    in.RigidBaseX = 3;  // row 1 (3 m) is at the basement top: only row 2 counts
    SeismicResults.Directions[1].Shapes[1] = {0, 1, 1};
    ModalVectorsReport(out, in);
    EXPECT_EQ(out.lines[9].first, "     Mxr=ä[(äm.â)²/Mr]=      10.00 >  0.90 × äm=       9.00  (t)");
}

// The live mass of a row is weighed with its own storey's factor: the top
// storey's n = 0.6 beside the project's 0.3 and Wq = 10 t on that row give
// Σm = 10 + (10 + 0.6·10) = 26 t; φX = (1, 1) takes it all: 26.00 against
// 0.9·26 = 23.40 (the project's factor would give 23.00 and 20.70).
TEST_F(ModalVectorsTest, RowMassTakesItsStoreysLiveLoadFactor) {
    SeismicResults.WeightQ[2] = 10;
    SeismicResults.DiaphragmStorey[1] = 1;
    SeismicResults.DiaphragmStorey[2] = 2;
    in.LiveLoadFactor = 0.3f;
    const float kept = Model.StoreyTable[2].LiveLoadFactor;
    Model.StoreyTable[2].LiveLoadFactor = 0.6f;
    ModalVectorsReport(out, in);
    Model.StoreyTable[2].LiveLoadFactor = kept;
    EXPECT_EQ(out.lines[9].first, "     Mxr=ä[(äm.â)²/Mr]=      26.00 >  0.90 × äm=      23.40  (t)");
}

// The total of the percentage row is shown as 100 when the modes' shares add
// up above it. Three rows of 10 t at 3, 6 and 9 m, basement 3 m, two modes
// of phi = (0, 1, 1): the search ends with all rows (Σm = 30 t), each mode
// 20 t, 66.67 %, together 133.33 %, shown 100.00; 40 t > 0.9 × 30 = 27 t.
TEST_F(ModalVectorsTest, TheTotalOfThePercentageRowStopsAtAHundred) {
    SeismicResultsState& s = SeismicResults;
    s.AnalysisStoreyCount = s.DiaphragmCount = 3;
    s.ModesPerDirection = 2;
    for (int d = 1; d <= 3; ++d) {
        s.DiaphragmLevel[d] = 3.0 * d;
        s.WeightG[d] = 10;
    }
    for (auto& set : s.Directions) {
        set.Count = 2;
        set.Shapes.assign(3, std::vector<double>(4, 0.0));
        set.Shapes[1] = set.Shapes[2] = {0, 0, 1, 1};
    }
    in.StoreyCount = 3;
    in.StoreyLevel[3] = 9;
    in.RigidBaseX = in.RigidBaseY = 3;
    ModalVectorsReport(out, in);
    const auto& l = out.lines;
    ASSERT_GE(l.size(), 11u);
    EXPECT_EQ(l[8].first, "   ¡ M% ¡  66.67  ¡  66.67  ¡  =  100.00");
    EXPECT_EQ(l[10].first, "     Mxr=ä[(äm.â)²/Mr]=      40.00 >  0.90 × äm=      27.00  (t)");
}

}  // namespace
}  // namespace virmon
