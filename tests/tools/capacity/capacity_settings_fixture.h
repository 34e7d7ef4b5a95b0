#pragma once
// The viewer's start-up on a demo project for the capacity run, with the
// run's tables cleared before and the named settings a test stored in the
// settings store taken away after it.

#include "model/results/records.h"
#include "model/settings/named_settings.h"
#include "model/settings/viewer_settings.h"
#include "platform/rt/settings.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/capacity/capacity_inputs.h"
#include "virmon/capacity/joint_moment_report.h"
#include "virmon/capacity/joint_moment_tables.h"
#include "virmon/capacity/storey_collapse_load.h"

namespace virmon::test {

// The demo's existing building made ready for the capacity run, under TDY2007.
inline demo::BuildingSpec CapacityRunSpec() {
    demo::BuildingSpec spec;
    spec.existing = true;
    spec.capacityRun = true;
    spec.seismicCode = 5;  // TDY2007
    return spec;
}

// The same in two blocks over a basement (BuildingSpec::twoBlocks), whose
// storey rows are not its storeys.
inline demo::BuildingSpec TwoBlockSpec() {
    demo::BuildingSpec spec = CapacityRunSpec();
    spec.twoBlocks = spec.basement = true;
    return spec;
}

// The same with the top-storey beam of three spans (BuildingSpec::beamChain).
inline demo::BuildingSpec BeamChainSpec() {
    demo::BuildingSpec spec = CapacityRunSpec();
    spec.beamChain = true;
    return spec;
}

// The existing building with the linear schedules' new companion column
// beside an existing column on the first storey (BuildingSpec::linearCompanion).
inline demo::BuildingSpec CompanionPairSpec() {
    demo::BuildingSpec spec;
    spec.existing = true;
    spec.capacityRun = true;
    spec.linearSchedules = true;
    spec.linearCompanion = true;
    return spec;
}

// The records of the capacity run, by the short names of its tests.
namespace capacity_records {
using model::CapacityValue;
using CR = model::MemberCapacityRecord;
using BR = model::BeamEndCapacityRecord;
using WR = model::WallCapacityRecord;
using CAP = model::ColumnCapacityRecord;
using V = model::VerticalMemberRecord;
using B = model::BeamRecord;
}  // namespace capacity_records

// The capacity run's tables as a fresh program has them.
inline void ClearCapacityRunTables() {
    CapacityRun = CapacityRunState{};
    JointReport = JointReportState{};
    JointMoments = JointMomentTableState{};
    StoreyCollapse = StoreyCollapseState{};
}

class CapacitySettingsFixture : public StartupFixture {
protected:
    void SetUp() override {
        StartupFixture::SetUp();
        ClearCapacityRunTables();
    }
    void TearDown() override {
        rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
        model::LoadNamedSettingsFromStore();
        StartupFixture::TearDown();
    }
};

}  // namespace virmon::test
