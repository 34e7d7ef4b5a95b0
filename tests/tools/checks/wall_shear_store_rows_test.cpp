// The shear-wall shear check under the engineer's stored rows: the capacity
// design of a slender wall ("ColumnWallShearFactorOption" 1) and the floor of
// half the wall's moment-capacity shear ("PanelWallShearOptionBits" bit
// value 2), each off at the rows' defaults.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/named_settings.h"
#include "platform/rt/filetable.h"
#include "platform/rt/settings.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/checks/wall_shear_check.h"
#include "virmon/design/column_run.h"
#include "virmon/column_results/column_sheet.h"
#include "virmon/design/panel_run.h"
#include "virmon/startup/project_values.h"

namespace virmon::test {
namespace {

using VM = model::VerticalMemberRecord;

class WallShearStoreRows : public StartupFixture {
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
    static std::int32_t WallColumn() {
        VM r;
        for (std::int32_t i = 1; i <= Model.ColumnCount; ++i) {
            rt::Get(model::ColumnFileNo, i, r);
            if (r.Get(VM::WallDirection) != 0 && r.Get(VM::PanelLink) < 1) return i;
        }
        return 0;
    }
    static void Store(const char* name, const char* value) {
        rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, name, value);
        model::LoadNamedSettingsFromStore();
        LoadColumnDesignValues();
    }
};

// X earthquake shears +-10 t over a gravity shear of 1 t, no Y shears, the
// 2018 code with D = 2.5 and no basement: aX = 1.2 x 2.5 = 3, VeX = 3 x 10 +
// 1 = 31 t. Bit value 2 stored: VeX = max(31, 0.5 WmX). Capacity design
// stored, the wall being slender: VdX = min(betaV ratioX VdX, VeX). (The
// demo wall's moment run leaves betaV = ratioX = 1 and WmX = 0, so these
// follow the rows into the check rather than change its values.)
TEST_F(WallShearStoreRows, TheStoredRowsReachTheWallShearCheck) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    const std::int32_t w = WallColumn();
    ASSERT_GT(w, 0);
    VM r;
    rt::Get(model::ColumnFileNo, w, r);
    for (int k = 1; k <= 22; ++k) {
        r.Set(VM::ShearX, k, 0.0f);
        r.Set(VM::ShearY, k, 0.0f);
    }
    r.Set(VM::ShearX, 1, 1.0f);
    r.Set(VM::ShearX, 9, 10.0f);
    r.Set(VM::ShearX, 10, -10.0f);
    rt::Put(model::ColumnFileNo, w, r);
    common::Materials.SeismicCodeIndex = 6;
    Model.Setting11_1 = 2.5f;
    Model.SeismicLoadLevel = Model.Setting7_6 = -100.0f;

    // The defaults: neither rule.
    ASSERT_EQ(model::NamedSettingValue("ColumnWallShearFactorOption"), 0);
    ASSERT_EQ(model::NamedSettingWhole("PanelWallShearOptionBits"), 0);
    WallShearCheck(w, ColumnPositionOf(w), 0);
    ASSERT_TRUE(WallShear.Checked);
    ASSERT_EQ(WallShear.Slender, 1);
    EXPECT_NEAR(WallShear.Amplified.VeX, 31.0, 1e-4);
    EXPECT_NEAR(WallShear.VdX, WallShear.Design.VdX, 1e-9);

    // The half floor.
    Store("PanelWallShearOptionBits", "2");
    ASSERT_EQ(PanelRun.WallShearOptionBits, 2);
    WallShearCheck(w, ColumnPositionOf(w), 0);
    EXPECT_NEAR(WallShear.Amplified.VeX, std::max(31.0, 0.5 * WallShear.WmX), 1e-4);
    EXPECT_NEAR(WallShear.VdX, WallShear.Design.VdX, 1e-9);
    rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);

    // The capacity design.
    Store("ColumnWallShearFactorOption", "1");
    WallShearCheck(w, ColumnPositionOf(w), 0);
    EXPECT_NEAR(WallShear.Amplified.VeX, 31.0, 1e-4);
    const double amplified = WallShear.BetaV * WallShear.RatioX * WallShear.Design.VdX;
    EXPECT_NEAR(WallShear.VdX, std::min(amplified, 31.0), 1e-6);
    EXPECT_EQ(ColumnRun.WallShearFactorOption, 1.0);
}

}  // namespace
}  // namespace virmon::test
