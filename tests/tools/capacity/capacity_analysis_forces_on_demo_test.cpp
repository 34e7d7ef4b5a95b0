// The capacity run on the demo's existing building with the columns' axial
// forces and shears taken from the linear seismic analysis (the named
// setting "CapacityAnalysisAxialForces" in the settings store): each case's
// values are the analysis elements 9 to 12 with the case's sign.

#include <gtest/gtest.h>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/settings/named_settings.h"
#include "model/settings/viewer_settings.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/settings.h"
#include "tests/tools/capacity/capacity_settings_fixture.h"
#include "virmon/capacity/capacity_inputs.h"
#include "virmon/capacity/capacity_services.h"
#include "virmon/capacity/joint_moment_report.h"
#include "virmon/capacity/joint_moment_tables.h"
#include "virmon/capacity/member_capacity_run.h"
#include "virmon/capacity/storey_collapse_load.h"

namespace virmon::test {
namespace {

using model::CapacityValue;
using CR = model::MemberCapacityRecord;
using V = model::VerticalMemberRecord;

class CapacityAnalysisForcesOnDemoTest : public CapacitySettingsFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec;
        spec.existing = true;
        spec.capacityRun = true;
        spec.seismicCode = 5;
        return spec;
    }
    void SetUp() override {
        CapacitySettingsFixture::SetUp();
        rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "CapacityAnalysisAxialForces", "1");
    }
};

// t = -1 for the cases 1 and 3 (-X, -Y), +1 for 2 and 4: the shear of
// case c is t times element c + 8 of the column's X shears (X cases) or Y
// shears (Y cases), its axial force t times axial element c + 8 (a column
// with no linked column: no excess is moved off it).
TEST_F(CapacityAnalysisForcesOnDemoTest, TheColumnsTakeTheAnalysisForcesWithTheCasesSign) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    ASSERT_EQ(model::NamedSettingValue("CapacityAnalysisAxialForces"), 1.0);
    WriteCapacityFiles(1);
    int checked = 0;
    for (std::int32_t c = 1; c <= Model.ColumnCount; ++c) {
        const V& rec = CapacityRun.Columns[static_cast<std::size_t>(c)];
        if (rec.Get(V::LinkedMember) != 0) continue;
        const CR& e = Capacity.ColumnEndCapacities[static_cast<std::size_t>(c)];
        for (int cs = 1; cs <= 4; ++cs) {
            const double t = cs == 1 || cs == 3 ? -1.0 : 1.0;
            const double shear = t * (cs <= 2 ? rec.Get(V::ShearX, cs + 8) : rec.Get(V::ShearY, cs + 8));
            EXPECT_FLOAT_EQ(e.Get(CapacityValue(CR::CapacityShear, cs)), static_cast<float>(shear)) << c << " " << cs;
            EXPECT_FLOAT_EQ(e.Get(CapacityValue(CR::CapacityAxial, cs)), static_cast<float>(t * rec.Get(V::AxialForce, cs + 8)))
                << c << " " << cs;
        }
        checked += rec.Get(V::ShearX, 10) != 0;
    }
    EXPECT_GT(checked, 0);
}

}  // namespace
}  // namespace virmon::test
