#include "virmon/seismic/torsional_radius_report.h"

#include <gtest/gtest.h>

#include "common/helpers/language_state.h"
#include "common/helpers/number_text_state.h"
#include "model/project/project_model.h"
#include "model/results/seismic_results.h"
#include "support/temp_folder.h"

namespace virmon {
namespace {

using namespace ::model;

// One storey row 3 m high carrying 10 t of force, with a stiffness file
// whose radii are rx = √(400/4) = 10 and ry = √(400/100) = 2.
class TorsionalRadiusTest : public ::testing::Test {
protected:
    void SetUp() override {
        SeismicResults = SeismicResultsState{};
        common::Language.EnglishFlag = 1;
        SeismicResultsState& s = SeismicResults;
        s.AnalysisStoreyCount = s.DiaphragmCount = 1;
        s.WeightG[1] = 100;
        s.DesignForceX[1] = s.DesignForceY[1] = 10;
        s.MassCentreX[1] = 6, s.CentreX[1] = 3;      // ex = 3 = 0.3 rx: fails
        s.MassCentreY[1] = 5, s.CentreY[1] = 4.5;    // ey = 0.5 < 0.6 holds
        in.StoreyCount = 1;
        in.StoreyLevel[1] = 3;
        in.Rx = 4;
        in.RigidBaseX = -1;
        in.BasePath = dir.Path() + "/P";
        dir.Write("P.SSM", "K\r\nK\r\nr1, 100, 0, 0\r\nr2, 0, 4, 0\r\nr3, 0, 0, 400\r\n");
        ReportRun = SeismicReportRun{};
        ReportRun.EdgeDrift[1] = {0, 0.002};
        ReportRun.EdgeDrift[3] = {0, 0.001};
    }
    std::string Line(const std::string& start) const {
        for (const auto& [text, colour] : out.lines)
            if (text.rfind(start, 0) == 0) return text;
        return {};
    }
    SeismicReportInputs in;
    ReportLineList out;
    testing_support::TempFolder dir;
};

TEST_F(TorsionalRadiusTest, RadiiEccentricityMarksAndSecondOrder) {
    TorsionalRadiusReport(out, in);
    EXPECT_NE(Line("   ¡       1 ¡").find("  10.00 ¡   2.00 ¡"), std::string::npos);
    // An eccentricity equal to 0.3 r fails; a smaller one holds.
    const std::string centres = Line("   ¡       1 ¡  100.00");
    EXPECT_NE(centres.find("   3.00 >  3.00 ñ ¡   0.50 <  0.60 ò ¡"), std::string::npos) << centres;
    // θX = R·drift·P / (h·V) = 4·0.002·100 / (3·10).
    const std::string theta = Line("¡   1 ¡");
    EXPECT_NE(theta.find(" 0.00800000 ¡ 0.00400000 ¡ 0.02666667 ¡ 0.01333333 ¡"), std::string::npos) << theta;
}

// The shears are shown in kN but θ is the same in either unit.
TEST_F(TorsionalRadiusTest, SecondOrderDoesNotDependOnTheForceUnit) {
    TorsionalRadiusReport(out, in);
    const std::string tonnes = Line("¡   1 ¡");
    out.Clear();
    in.ForceUnit = 9.81f;
    TorsionalRadiusReport(out, in);
    const std::string kn = Line("¡   1 ¡");
    EXPECT_EQ(tonnes.substr(tonnes.find("0.02666667")), kn.substr(kn.find("0.02666667")));
    EXPECT_NE(kn.find("   98.100 ¡"), std::string::npos) << kn;
}

// Without the stiffness file only the second-order table is written.
TEST_F(TorsionalRadiusTest, NoStiffnessFileLeavesTheSecondOrderTable) {
    in.BasePath = dir.Path() + "/missing";
    TorsionalRadiusReport(out, in);
    EXPECT_TRUE(Line("    TORSIONAL").empty());
    EXPECT_FALSE(Line("¡   1 ¡").empty());
}

// Each row weighs its live mass with its own storey's factor, not the
// project's: n = 0.5 on storey 1 beside the project's 0.3 and Wq = 20 t give
// m = 100 + 0.5·20 = 110 t (0.3 would give 106), so P = 110 and
// θX = 4·0.002·110 / (3·10) = 0.02933333, θY = 4·0.001·110 / 30 = 0.01466667.
TEST_F(TorsionalRadiusTest, MassesTakeTheStoreysOwnLiveLoadFactor) {
    SeismicResults.WeightQ[1] = 20;
    SeismicResults.DiaphragmStorey[1] = 1;
    in.LiveLoadFactor = 0.3f;
    const float kept = Model.StoreyTable[1].LiveLoadFactor;
    Model.StoreyTable[1].LiveLoadFactor = 0.5f;
    TorsionalRadiusReport(out, in);
    Model.StoreyTable[1].LiveLoadFactor = kept;
    EXPECT_FALSE(Line("   ¡       1 ¡  110.00 ¡  110.00 ¡").empty());
    const std::string theta = Line("¡   1 ¡");
    EXPECT_EQ(theta.rfind("¡   1 ¡    110.0 ¡", 0), 0u) << theta;
    EXPECT_NE(theta.find(" 0.02933333 ¡ 0.01466667 ¡"), std::string::npos) << theta;
}

}  // namespace
}  // namespace virmon
