// The capacity ratio run on the demo's existing building whose members
// reach every damage zone (BuildingSpec::capacityDamage), read by the
// viewer's own start-up: the tallies of each zone, the damage codes in the
// member tables and result files, the performance code in ".SMX", and a
// retrofit run's damage bytes in the member capacity files.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "common/helpers/stand_ins.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filetable.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/capacity/balanced_capacity_report.h"
#include "virmon/capacity/capacity_inputs.h"
#include "virmon/capacity/capacity_ratio_state.h"
#include "virmon/capacity/capacity_services.h"
#include "virmon/capacity/joint_moment_report.h"
#include "virmon/capacity/joint_moment_tables.h"
#include "virmon/capacity/storey_collapse_load.h"

namespace virmon::test {
namespace {

using V = model::VerticalMemberRecord;
using B = model::BeamRecord;
using CR = model::MemberCapacityRecord;
using BR = model::BeamEndCapacityRecord;

class CapacityRatioOnDemoTest : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec;
        spec.existing = true;
        spec.capacityRun = true;
        spec.capacityDamage = true;
        spec.seismicCode = 5;  // TDY2007
        return spec;
    }
    void SetUp() override {
        StartupFixture::SetUp();
        CapacityRun = CapacityRunState{};
        JointReport = JointReportState{};
        JointMoments = JointMomentTableState{};
        StoreyCollapse = StoreyCollapseState{};
        BalancedCapacity = BalancedCapacityState{};
        CapacityRatios = CapacityRatioState{};
    }
};

TEST_F(CapacityRatioOnDemoTest, MembersReachEveryZoneAndKeepTheirCodes) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    const int runs = CapacityRatios.Runs;
    ShowCapacityReport(1);
    EXPECT_EQ(CapacityRatios.Runs, runs + 1);
    const CapacityRatioState& r = CapacityRatios;
    // Column codes: the zones of the vertical-load moments, some brittle.
    std::set<int> columnCodes;
    for (std::int32_t c = 1; c <= Model.ColumnTotal; ++c) {
        const int code = Model.ColumnTable[c].PerformanceMark;
        columnCodes.insert(code % 10);
        V rec;
        rt::Get(model::ColumnFileNo, c, rec);
        EXPECT_EQ(rec.Get(V::MemberPerformance), code) << c;
    }
    for (int zone = 1; zone <= 4; ++zone) EXPECT_TRUE(columnCodes.count(zone)) << zone;
    // Beam chains in every zone, their codes on every beam of the chain.
    std::set<int> beamCodes;
    for (std::int32_t b = 1; b <= Model.BeamTotal; ++b) {
        B rec;
        rt::Get(model::BeamFileNo, b, rec);
        EXPECT_EQ(rec.Get(B::MemberPerformance), Model.BeamTable[b].PerformanceMark) << b;
        if (rec.Get(B::PanelRecord) == 0 && rec.Get(B::StartColumn) + rec.Get(B::EndColumn) > 0)
            beamCodes.insert(Model.BeamTable[b].PerformanceMark % 10);
    }
    for (int zone = 1; zone <= 4; ++zone) EXPECT_TRUE(beamCodes.count(zone)) << zone;
    // The tallies the shares come from.
    int advanced = 0, collapse = 0;
    for (long row = 1; row <= 3; ++row)
        for (long c = 1; c <= 4; ++c) {
            advanced += r.StoreyZoneCounts[c][row];
            collapse += r.BeamZoneCountCC[c][row];
        }
    EXPECT_GT(advanced, 0);
    EXPECT_GT(collapse, 0);
    EXPECT_GE(r.StoreyZoneCounts[10][0], 1);
    EXPECT_GT(r.BrittleCaseCount, 0);
    EXPECT_GT(r.BeamShareCC, 0);
    // Not immediate occupancy; the code of a linear run recorded in ".SMX".
    EXPECT_GE(r.PerformanceLevel, 2);
    model::VerticalRebarRecord first;
    rt::Get(model::VerticalRebarFileNo, 1, first);
    EXPECT_EQ(first.Get(model::VerticalRebarRecord::BuildingValue), 100 + r.PerformanceLevel);
    EXPECT_EQ(Capacity.CapacityRunKind, 1);
    // An existing-bar run leaves the member capacity files' damage bytes alone.
    for (std::int32_t c = 1; c <= Model.ColumnTotal; ++c) {
        CR stored;
        rt::Get(model::CapacityColumnFileNo, c, stored);
        EXPECT_EQ(stored.Get(CR::DamageCode), 0) << c;
    }
    EXPECT_TRUE(common::StandInCalls.empty() || !common::StandInCalled("ReportCapacityRatios"));
}

TEST_F(CapacityRatioOnDemoTest, ARetrofitRunWritesTheDamageCodesIntoTheCapacityFiles) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    ShowCapacityReport(2);
    int written = 0;
    for (std::int32_t c = 1; c <= Model.ColumnTotal; ++c) {
        CR stored;
        rt::Get(model::CapacityColumnFileNo, c, stored);
        EXPECT_EQ(stored.Get(CR::DamageCode), Model.ColumnTable[c].PerformanceMark) << c;
        written += stored.Get(CR::DamageCode) != 0;
    }
    EXPECT_GT(written, 0);
    for (std::int32_t b = 1; b <= Model.BeamTotal; ++b) {
        BR stored;
        rt::Get(model::CapacityBeamFileNo, b, stored);
        if (CapacityRun.Beams[static_cast<std::size_t>(b)].Get(B::PanelRecord) == 0) {
            EXPECT_EQ(stored.Get(BR::DamageCode), Model.BeamTable[b].PerformanceMark) << b;
        }
    }
}

}  // namespace
}  // namespace virmon::test
