// The member checks after an edit in the high ductility class, on the demo
// project through its readers: a column whose beam-column joint fails gains
// the value 2 in its flag word, written to its record, and its 3D solid
// copy of the word follows; a column standing for a wall panel's end zone
// never keeps the value 2.

#include <cstdint>
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "common/helpers/materials_state.h"
#include "engineering/joints/joint_index.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"
#include "virmon/checks/joint_shear_check.h"
#include "virmon/checks/strong_column_joint.h"
#include "virmon/design/design_services.h"
#include "virmon/rebar_edit/editor_services.h"
#include "virmon/startup/project_values.h"

namespace {

using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;

class DemoJointRefresh : public testing::Test {
protected:
    testing_support::TempFolder dir;

    void SetUp() override {
        // The check's options and lists as a fresh start has them.
        virmon::JointShear = virmon::JointShearState{};
        virmon::MemberChecks = virmon::MemberCheckOptions{};
        common::Materials = common::MaterialState{};
        rt::Files.CloseAll();
        ASSERT_TRUE(testing_support::OpenDemoProject(dir, {}));
        model::ResultFiles = model::ResultFileState{};
        ASSERT_EQ(model::OpenBeamAndColumnFiles(model::Paths.ProjectBasePath), model::ResultLengthStatus::Ok);
        model::OpenDesignFiles(model::Paths.ProjectBasePath);
        model::PrepareElementRecords();
        // The beams-by-joint lists stand for this project, as the start-up
        // leaves them after the member preparation: a check before (one of
        // a project without its prepared members) built them from others.
        virmon::JointData = virmon::StrongColumnJointState{};
        engineering::ResetJointIndex();
        virmon::LoadProjectValues();
    }
    void TearDown() override {
        virmon::JointShear = virmon::JointShearState{};
        rt::Files.CloseAll();
    }
};

// Column 202 (table position 14), an inner column of storey 2 with beams
// on both axes. Its flag word starts at 256 (a confinement failure) with or
// without the joint value 2. With a concrete of 1 kg/cm² the joint cannot
// carry the beams' bar forces (the check gives 1); with the project's 250
// it can (0):
//   joint fails, no panel link: 256 + 2 = 258;
//   joint fails, panel link 1 (an end-zone column of a wall panel): 256;
//   joint holds, the value 2 of an earlier failure goes: 256.
TEST_F(DemoJointRefresh, TheJointValueFollowsTheCheckAndAPanelEndZoneColumnNeverKeepsIt) {
    const std::int32_t column = 14;
    ASSERT_EQ(model::Model.ColumnTable[column].Number, 202);
    const common::MaterialState kept = common::Materials;
    const float ductility = model::Model.HighDuctility;
    const auto settings = virmon::DesignSettings;
    model::Model.HighDuctility = 1.0f;
    virmon::DesignSettings.GroundAccelerationCoefficient = 0.4f;
    virmon::DesignSettings.ShearCheckOption = 0;
    virmon::MemberChecks.JointCheckOption = 1;
    const struct {
        const char* name;
        float concrete;
        std::int32_t panel;
        std::int16_t before, after;
    } cases[] = {
        {"fails", 1, 0, 256, 258},
        {"fails, panel end zone", 1, 1, 258, 256},
        {"holds", 250, 0, 258, 256},
    };
    VM original;
    rt::Get(model::ColumnFileNo, column, original);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (int k = 0; k <= 20; ++k) common::Materials.ConcreteClassStrength[k] = c.concrete;
        VM m = original;
        m.Set(VM::PanelLink, c.panel);
        rt::Put(model::ColumnFileNo, column, m);
        VR r;
        rt::Get(model::VerticalRebarFileNo, column, r);
        r.Set(VR::CheckFlags, c.before);
        rt::Put(model::VerticalRebarFileNo, column, r);
        model::PreparedMembers.Columns[column].RebarFlagCopy = c.before;
        virmon::RefreshMemberChecks(column);
        rt::Get(model::VerticalRebarFileNo, column, r);
        EXPECT_EQ(r.Get(VR::CheckFlags), c.after);
        EXPECT_EQ(model::PreparedMembers.Columns[column].RebarFlagCopy, c.after);
    }
    rt::Put(model::ColumnFileNo, column, original);
    common::Materials = kept;
    model::Model.HighDuctility = ductility;
    virmon::DesignSettings = settings;
}

}  // namespace
