// The basement period check of the seismic report on a finite-element demo
// takes the four header values of the block result file ".WrkRep" (the
// report reads them again when it is built): the demo gives the whole
// building 1.05 Tx and 1.15 Ty against Tx and Ty above the basement, so X
// holds (1.05 Tx < 1.1 Tx) and Y does not (1.15 Ty > 1.1 Ty), and without
// the analysis' mode table to work the periods out again the summary says
// the basement is not stiff enough. The frame analysis's own values in
// ".EAR" (Tx against Tx / 1.02, likewise Y) would pass both directions.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "demo_report_fixture.h"
#include "model/results/block_seismic_loads.h"
#include "model/results/seismic_results.h"
#include "model/results/tp_period_file.h"
#include "model/project/working_folder.h"
#include "support/temp_folder.h"

namespace virmon {
namespace {

using testing_report::OpenDemoForReport;

TEST(BlockHeaderReport, TheBasementCheckTakesTheBlockFilesPeriods) {
    testing_support::TempFolder dir;
    ASSERT_TRUE(OpenDemoForReport(dir, {"--fea-model", "--code", "TBDY2018"}));
    SeismicReportInputs in = SeismicReportInputsOfProject();
    ASSERT_EQ(in.FiniteElementMode, 1);
    ASSERT_GT(in.RigidBaseX + in.RigidBaseY, 0.2f);
    std::remove(ReportPeriodFilePath(in).c_str());
    ReportLineList out;
    WriteSeismicReport(out, in, 1);
    const float tx = model::FeaBlocks.FeaBlockPeriod[1][1], ty = model::FeaBlocks.FeaBlockPeriod[1][2];
    ASSERT_GT(tx, 0);
    const auto& b = model::SeismicResults.BasementValues;
    EXPECT_NEAR(b[1], 1.05f * tx, 1e-6);
    EXPECT_NEAR(b[2], tx, 1e-6);
    EXPECT_NEAR(b[3], 1.15f * ty, 1e-6);
    EXPECT_NEAR(b[4], ty, 1e-6);
    bool warned = false;
    for (const auto& line : out.lines)
        if (line.first.rfind("   BODRUM R", 0) == 0 && line.first.find("YETERL") != std::string::npos) warned = true;
    EXPECT_TRUE(warned);
}

}  // namespace
}  // namespace virmon
