// The beam bar loss of the existing building (value 10 of the project text's
// header group 9) on the demo's capacity run: the bar areas of a beam of an
// existing material lose that share, those of a beam of the project's own
// material keep theirs.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "platform/gui/dialogs.h"
#include "tests/tools/capacity/capacity_settings_fixture.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/capacity/capacity_inputs.h"
#include "virmon/capacity/capacity_services.h"
#include "virmon/capacity/joint_moment_report.h"
#include "virmon/capacity/joint_moment_tables.h"
#include "virmon/capacity/member_capacity_run.h"
#include "virmon/capacity/storey_collapse_load.h"

namespace virmon::test {
namespace {

using BR = model::BeamEndCapacityRecord;

class BeamBarLossOnDemoTest : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec;
        spec.existing = true;
        spec.capacityRun = true;
        spec.newMembers = true;  // a beam line of the project's own concrete
        spec.seismicCode = 5;
        spec.headerValues = "9.10=10";
        return spec;
    }
    void SetUp() override {
        StartupFixture::SetUp();
        ClearCapacityRunTables();
    }
};

// The balanced-failure ratio (top − bottom) / (bw h ρb) of each beam end
// takes the bar areas as they are after the loss, so it scales by the
// loss factor k. The demo's beam surveys name no corrosion, so
// k = (1 − 0/100) × (1 − 10/100) = 0.9 for a beam of an existing material,
// and 1 for one of the project's own material.
TEST_F(BeamBarLossOnDemoTest, AnExistingBeamsBarsLoseTheProjectsShare) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    ASSERT_EQ(Model.Setting9_10, 10.0f);
    WriteCapacityFiles(1);
    const std::vector<BR> lossy = Capacity.BeamEndCapacities;
    Model.Setting9_10 = 0;
    WriteCapacityFiles(1);
    const std::vector<BR> whole = Capacity.BeamEndCapacities;
    ASSERT_EQ(lossy.size(), whole.size());
    int existing = 0, own = 0;
    for (std::size_t b = 1; b < whole.size(); ++b) {
        const double k = Model.BeamTable[static_cast<long>(b)].MaterialNumber != 0 ? 0.9 : 1.0;
        for (const auto field : {BR::BalancedRatio1, BR::BalancedRatio2}) {
            if (whole[b].Get(field) == 0) continue;
            EXPECT_NEAR(lossy[b].Get(field), k * whole[b].Get(field), 1e-5 * std::fabs(whole[b].Get(field))) << b;
            (k < 1 ? existing : own) += 1;
        }
    }
    EXPECT_GT(existing, 0);
    EXPECT_GT(own, 0);
}

}  // namespace
}  // namespace virmon::test
