// The polygon column of the demo's existing building (BuildingSpec::
// polygonColumns on the capacity run) in ".CAP": the L of 60 x 60 cm with
// 30 cm legs stands on its surveyed bars (sixteen of 12 mm, where the design
// has sixteen of 16 mm), and its outline stays in the column's own frame
// whatever angle its plan node carries.

#include <gtest/gtest.h>

#include <cmath>

#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "engineering/capacity/section_moment_table.h"
#include "model/project/existing_building_values.h"
#include "model/project/project_model.h"
#include "model/results/existing_rebar_file.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/named_settings.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filetable.h"
#include "tests/tools/capacity/capacity_settings_fixture.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/capacity/capacity_inputs.h"
#include "virmon/capacity/capacity_services.h"
#include "virmon/capacity/joint_moment_report.h"
#include "virmon/capacity/joint_moment_tables.h"
#include "virmon/capacity/member_capacity_run.h"
#include "virmon/capacity/storey_collapse_load.h"
#include "virmon/checks/section_moment_capacity.h"

namespace virmon::test {
namespace {

using CAP = model::ColumnCapacityRecord;

class PolygonColumnCapacityOnDemoTest : public StartupFixture, public ::testing::WithParamInterface<double> {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec;
        spec.existing = true;
        spec.capacityRun = true;
        spec.polygonColumns = true;
        spec.polygonColumnAngle = GetParam();
        spec.seismicCode = 5;
        return spec;
    }
    void SetUp() override {
        StartupFixture::SetUp();
        ClearCapacityRunTables();
    }
    static CAP PolygonRecord() {
        WriteCapacityFiles(1);
        CAP r;
        rt::Get(model::ColumnCapacityFileNo, Model.ColumnTotal, r);
        return r;
    }
};

// The pure-tension end of both directions is the bars' yield force alone:
// N41 = -As fyk, As = 16 x 1.2² / 1.2738 = 18.088 cm² times the share of the
// bars an existing member still has (its loss and corrosion: none in the
// demo); with the demo's S220 (fyk 2200 kg/cm²) that is -39.79 t. The
// compression end adds the concrete, N1 = 0.85 fck (60 x 30 + 30 x 30 =
// 2700 cm²) + As fyk = 0.85 x 160 x 2700 / 1000 + 39.79 = 406.99 t. The
// designed 16 mm bars would give 32.156 cm², -70.74 t and 437.94 t.
TEST_P(PolygonColumnCapacityOnDemoTest, TheExistingPolygonColumnStandsOnItsSurveyedBars) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    const std::int32_t poly = Model.ColumnTotal;
    ASSERT_GT(poly, Model.ColumnCount);
    const CAP r = PolygonRecord();
    const double fyk = CapacityWork.CharSteelStrength, fck = CapacityWork.CharConcreteStrength;
    ASSERT_GT(fyk, 0);
    const bool wallLike = CapacityRun.Columns[static_cast<std::size_t>(poly)].Get(model::VerticalMemberRecord::WallDirection) != 0;
    const double share = Model.ColumnTable[poly].MaterialNumber == 0
                             ? 1.0
                             : engineering::ExistingBarShare(model::VerticalRebarLossPercent(Model, wallLike),
                                                             model::ExistingRebar.CorrosionPercent);
    const double As = 16 * 144 * share / 127.38;
    const double alpha = common::Materials.DesignMethod == 1 ? 0.85 : 1.0;
    for (int j = 1; j <= 2; ++j) {
        EXPECT_NEAR(r.Get(CAP::CurveAxialForce(10 * j + 9)), -As * fyk / 1000, 1e-3) << j;
        EXPECT_NEAR(r.Get(CAP::CurveAxialForce(10 * j)), (alpha * fck * 2700 + As * fyk) / 1000, 1e-2) << j;
    }
}

// The curve of the column turned on its plan node is that of the column at
// angle 0: the node's angle does not turn the section.
TEST_P(PolygonColumnCapacityOnDemoTest, ThePlanNodesAngleDoesNotTurnTheSection) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    const std::int32_t poly = Model.ColumnTotal;
    const std::int32_t node = Model.ColumnTable[poly].Number % Model.ColumnDivisor;
    ASSERT_EQ(Model.NodeTable[node].Angle, static_cast<float>(GetParam()));
    const CAP turned = PolygonRecord();
    Model.NodeTable[node].Angle = 0;
    const CAP plain = PolygonRecord();
    for (int k = 10; k <= 29; ++k) {
        EXPECT_EQ(turned.Get(CAP::CurveAxialForce(k)), plain.Get(CAP::CurveAxialForce(k))) << k;
        EXPECT_EQ(turned.Get(CAP::CurveMoment(k)), plain.Get(CAP::CurveMoment(k))) << k;
    }
}

INSTANTIATE_TEST_SUITE_P(NodeAngles, PolygonColumnCapacityOnDemoTest, ::testing::Values(0.0, 30.0));

}  // namespace
}  // namespace virmon::test
