// The basement and above-basement rows of the storey force table on the demo
// (storey 1 below the rigid base) with forces on the basement rows: the
// basement row sums the rows at or below the rigid-base level, the NORMAL
// row is the total less that sum, and the equivalent method's two-column
// table shows the design forces in both rows.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/helpers/language_state.h"
#include "common/helpers/number_text.h"
#include "demo_report_fixture.h"
#include "model/project/project_model.h"
#include "model/results/seismic_results.h"
#include "platform/rt/filetable.h"
#include "virmon/seismic/report_lines.h"
#include "virmon/seismic/seismic_report.h"
#include "virmon/seismic/seismic_values.h"

namespace virmon {
namespace {

using namespace ::model;
using common::FieldNum;

class StoreyForceBasementRows : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        common::Language.EnglishFlag = 1;
        ReportRun = SeismicReportRun{};
    }
    void TearDown() override {
        rt::Files.CloseAll();
        ReportRun = SeismicReportRun{};
        common::Language = common::LanguageState{};
        SeismicValues = SeismicValueState{};
    }
    testing_support::TempFolder dir;
};

// Every basement row (level at most the rigid-base level) gets the modal,
// code and design forces 1.25, 2.5, 3.75 t in X and 0.5, 1.0, 1.5 t in Y.
// With one basement row the basement row of the table reads those values;
// the NORMAL row is the column total less them: a code force sum of S
// shows S - 2.5, and so on.
TEST_P(StoreyForceBasementRows, BasementAndNormalRows) {
    const std::string analysis = GetParam();
    ASSERT_TRUE(testing_report::OpenDemoForReport(dir, {"--code", "TBDY2018", "--analysis", analysis}));
    const SeismicReportInputs in = SeismicReportInputsOfProject();
    ASSERT_GE(std::max(in.RigidBaseX, in.RigidBaseY), in.StoreyLevel[1]);
    SeismicResultsState& s = SeismicResults;
    int basement = 0;
    double sum[6] = {0, 0, 0, 0, 0, 0};
    for (int d = 1; d <= s.DiaphragmCount; ++d) {
        if (static_cast<float>(s.DiaphragmLevel[d]) <= in.RigidBaseX && static_cast<float>(s.DiaphragmLevel[d]) <= in.RigidBaseY) {
            ++basement;
            s.ModalForceX[d] = 1.25, s.CodeForceX[d] = 2.5, s.DesignForceX[d] = 3.75;
            s.ModalForceY[d] = 0.5, s.CodeForceY[d] = 1.0, s.DesignForceY[d] = 1.5;
        }
        const double f[6] = {s.ModalForceX[d], s.CodeForceX[d], s.DesignForceX[d], s.ModalForceY[d], s.CodeForceY[d], s.DesignForceY[d]};
        for (int k = 0; k < 6; ++k) sum[k] += f[k];
    }
    ASSERT_EQ(basement, 1);
    ASSERT_EQ(in.ForceUnit, 1);
    ReportLineList out;
    ReportStoreyMasses(out, in);
    ReportStoreyForces(out, in);
    std::vector<std::string> text;
    for (const auto& line : out.lines) text.push_back(line.first);
    const auto has = [&](const std::string& line) { return std::find(text.begin(), text.end(), line) != text.end(); };
    const auto f = [](double v) { return FieldNum(v, 10, 3); };
    if (analysis == "modal") {
        EXPECT_TRUE(has("   ¡      ¡     1.250 ¡     2.500 ¡     3.750 ¡BASEMENT¡     0.500 ¡     1.000 ¡     1.500 ¡BASEMENT¡"));
        EXPECT_TRUE(has("   ¡      ¡" + f(sum[0] - 1.25) + " ¡" + f(sum[1] - 2.5) + " ¡" + f(sum[2] - 3.75) + " ¡ NORMAL ¡" + f(sum[3] - 0.5) +
                        " ¡" + f(sum[4] - 1.0) + " ¡" + f(sum[5] - 1.5) + " ¡ NORMAL ¡"));
    } else {
        EXPECT_TRUE(has("   ¡      ¡     3.750 ¡BASEMENT¡     1.500 ¡BASEMENT¡"));
        EXPECT_TRUE(has("   ¡      ¡" + f(sum[2] - 3.75) + " ¡ NORMAL ¡" + f(sum[5] - 1.5) + " ¡ NORMAL ¡"));
    }
    // The above-basement totals the base-shear checks take.
    EXPECT_NEAR(ReportRun.CodeX, sum[1] - 2.5, 1e-9);
    EXPECT_NEAR(ReportRun.DesignY, sum[5] - 1.5, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Methods, StoreyForceBasementRows, ::testing::Values("modal", "equivalent"));

}  // namespace
}  // namespace virmon
