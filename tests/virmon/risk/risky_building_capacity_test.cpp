// The member capacity records of the risky-building report's own call of
// the capacity run: the report judges the members with their bars as found,
// so the project's bar shortfalls are left out of that call and put back
// after it. On the demo's risky-building variant with a beam bar shortfall
// of 10 % (value 10 of the project text's header group 9), read through the
// real readers.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "virmon/capacity/capacity_inputs.h"
#include "virmon/capacity/capacity_services.h"
#include "virmon/risk/risky_building_report.h"
#include "virmon/risk/risky_demo_project.h"
#include "virmon/seismic/report_lines.h"

namespace virmon {
namespace {

using BR = model::BeamEndCapacityRecord;

class RiskyReportCapacityRecords : public ::testing::Test, public RiskyDemo {
protected:
    void SetUp() override {
        Capacity = CapacityState{};
        CapacityRun = CapacityRunState{};
        ASSERT_TRUE(Open("TDY2007", 1, 0, "--header 9.10=10"));
    }
    void TearDown() override {
        Close();
        Capacity = CapacityState{};
        CapacityRun = CapacityRunState{};
    }
    static std::vector<BR> BeamEntriesOfTheReport() {
        ReportLineList lines;
        WriteRiskyBuildingReport(lines, RiskyReportInputsOfProject(), nullptr);
        return Capacity.BeamEndCapacities;
    }
};

// The beam bars of the report's call lose k = (1 - c/100)(1 - L/100) with
// the survey's corrosion c = 0 (the demo's surveys name none) and the
// shortfall L taken as 0: k = 1, so every beam entry (end moments and
// balanced ratios) is that of the same project without a shortfall. With the
// 10 % kept, a beam of an existing material would have 0.9 of its bar areas
// and so 0.9 of its balanced ratios.
TEST_F(RiskyReportCapacityRecords, TheBeamBarShortfallIsLeftOutAndPutBack) {
    ASSERT_FLOAT_EQ(model::Model.Setting9_10, 10.0f);
    const std::vector<BR> withShortfall = BeamEntriesOfTheReport();
    // Put back for whoever comes after the report.
    EXPECT_FLOAT_EQ(model::Model.Setting9_10, 10.0f);
    EXPECT_DOUBLE_EQ(CapacityRun.In.BeamRebarLossPercent, 10.0);

    model::Model.Setting9_10 = 0;
    const std::vector<BR> without = BeamEntriesOfTheReport();
    ASSERT_EQ(withShortfall.size(), without.size());
    int existing = 0;
    for (std::size_t b = 1; b < without.size(); ++b) {
        for (const auto field : {BR::MomentTerm1, BR::MomentTerm2, BR::MomentTerm3, BR::MomentTerm4, BR::BalancedRatio1,
                                 BR::BalancedRatio2})
            EXPECT_FLOAT_EQ(withShortfall[b].Get(field), without[b].Get(field)) << b;
        if (model::Model.BeamTable[static_cast<long>(b)].MaterialNumber != 0 && without[b].Get(BR::BalancedRatio1) != 0)
            ++existing;
    }
    EXPECT_GT(existing, 0) << "the demo has beams of an existing material for the shortfall to reach";
}

}  // namespace
}  // namespace virmon
