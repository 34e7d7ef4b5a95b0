// The shear-wall check's floor of half the wall's moment-capacity shear, seen
// by value, and the slenderness the critical-height records decide: a wall
// whose ".HCR" record lacks one of its two heights is not slender, so its
// moment run and the floor do not act.

#include <gtest/gtest.h>

#include "common/helpers/materials_state.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/named_settings.h"
#include "platform/rt/filetable.h"
#include "platform/rt/settings.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/checks/wall_shear_check.h"
#include "virmon/column_results/column_sheet.h"
#include "virmon/design/member_bars.h"
#include "virmon/design/panel_run.h"
#include "virmon/startup/project_values.h"

namespace virmon::test {
namespace {

using VM = model::VerticalMemberRecord;
using H = model::WallCriticalHeightRecord;

class WallShearHalfFloor : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.columnVariety = true;
        return s;
    }
    void TearDown() override {
        rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
        model::LoadNamedSettingsFromStore();
        LoadColumnDesignValues();
        StartupFixture::TearDown();
    }
    static void Store(const char* name, const char* value) {
        rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, name, value);
        model::LoadNamedSettingsFromStore();
        LoadColumnDesignValues();
    }
    // The record's shears and moments cleared, then the Y shears and the
    // bottom Y moment of case 11 (and case 12 the opposite) and gravity case 1.
    static void Forces(std::int32_t member, float gravity, float shear, float moment) {
        VM r;
        rt::Get(model::ColumnFileNo, member, r);
        for (int k = 1; k <= 22; ++k)
            for (const model::CaseArray a : {VM::ShearX, VM::ShearY, VM::TopMomentY, VM::BottomMomentY}) r.Set(a, k, 0.0f);
        r.Set(VM::ShearY, 1, gravity);
        r.Set(VM::ShearY, 11, shear);
        r.Set(VM::ShearY, 12, -shear);
        r.Set(VM::BottomMomentY, 11, moment);
        r.Set(VM::BottomMomentY, 12, -moment);
        rt::Put(model::ColumnFileNo, member, r);
    }
};

// The demo's wall 1 (a Y wall on storey 1) under the 2018 code with D = 2.5,
// no basement: aY = 1.2 x 2.5 = 3. Its own Y shears +-10 t over 1 t of
// gravity: VeY = 3 x 10 + 1 = 31 t. The wall above it (storey 2) has the
// larger base moment (500 against 50 t m), so the moment run takes its
// shears, 100 t and no gravity: WmY = 3 x 100 + 0 = 300 t. With the half
// floor stored: VeY = max(31, 0.5 x 300) = 150 t; without it 31 t.
// With the critical heights in use the wall is slender while its ".HCR"
// record holds both heights; with the critical height 0 it is not: no
// moment run (WmY 0), VeY = 31 t whatever the floor.
TEST_F(WallShearHalfFloor, HalfTheMomentRunsShearIsTheFloor) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    const std::int32_t wall = 1;
    VM r;
    rt::Get(model::ColumnFileNo, wall, r);
    ASSERT_EQ(r.Get(VM::WallDirection), 2);
    ASSERT_EQ(Model.ColumnTable[wall].Number / Model.ColumnDivisor, 1);
    const std::int32_t above = r.Get(VM::MemberAbove);
    ASSERT_GE(above, 1);
    ASSERT_EQ(Model.ColumnTable[above].Number / Model.ColumnDivisor, 2);
    Forces(wall, 1.0f, 10.0f, 50.0f);
    Forces(above, 0.0f, 100.0f, 500.0f);
    common::Materials.SeismicCodeIndex = 6;
    Model.Setting11_1 = 2.5f;
    Model.SeismicLoadLevel = Model.Setting7_6 = -100.0f;
    ASSERT_GT(Model.ZoneCoefficient, 0);
    const std::int32_t position = ColumnPositionOf(wall);

    WallShearCheck(wall, position, 0);
    ASSERT_TRUE(WallShear.Checked);
    ASSERT_EQ(WallShear.Slender, 1);
    EXPECT_NEAR(WallShear.WmY, 300.0, 1e-3);
    EXPECT_NEAR(WallShear.Amplified.VeY, 31.0, 1e-4);

    Store("PanelWallShearOptionBits", "2");
    WallShearCheck(wall, position, 0);
    EXPECT_NEAR(WallShear.Amplified.VeY, 150.0, 1e-3);

    // The critical heights in use: both heights, then one of them 0.
    Store("ColumnUseCriticalHeight", "1");
    ASSERT_EQ(MemberBars.Options.UseCriticalHeight, 1);
    ASSERT_TRUE(rt::Files.IsOpen(model::WallCriticalHeightFileNo));
    H hcr;
    rt::Get(model::WallCriticalHeightFileNo, position, hcr);
    ASSERT_NE(hcr.Get(H::ZeroMomentHeight), 0);
    hcr.Set(H::CriticalHeight, 3.0f);
    rt::Put(model::WallCriticalHeightFileNo, position, hcr);
    WallShearCheck(wall, position, 0);
    EXPECT_EQ(WallShear.Slender, 1);
    EXPECT_NEAR(WallShear.Amplified.VeY, 150.0, 1e-3);
    hcr.Set(H::CriticalHeight, 0.0f);
    rt::Put(model::WallCriticalHeightFileNo, position, hcr);
    WallShearCheck(wall, position, 0);
    EXPECT_EQ(WallShear.Slender, 0);
    EXPECT_EQ(WallShear.WmY, 0.0);
    EXPECT_NEAR(WallShear.Amplified.VeY, 31.0, 1e-4);
}

}  // namespace
}  // namespace virmon::test
