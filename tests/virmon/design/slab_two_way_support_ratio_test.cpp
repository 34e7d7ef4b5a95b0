// The support minimum of a two-way slab direction by the two-way support
// ratio, a named setting (0: off) that the engineer sets in the settings
// store: both supports of the direction are raised to v = ratio x the span
// steel of the other direction, at least the support minimum (1.65 cm²/m
// for steel of 4200 without meshes).

#include <cstdlib>

#include <gtest/gtest.h>

#include "common/helpers/materials_state.h"
#include "model/project/project_model.h"
#include "model/settings/named_settings.h"
#include "model/settings/viewer_settings.h"
#include "platform/rt/settings.h"
#include "support/temp_folder.h"
#include "virmon/design/slab_design.h"
#include "virmon/startup/project_values.h"
#include "support/environment.h"

namespace {

using D = model::SlabDesignRecord;
using virmon::SlabDesign;

class SlabTwoWaySupportRatioTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::SetEnvironment("ZOV_SETTINGS_DIR", dir.File("store").c_str());
        SlabDesign = virmon::SlabDesignState{};
        model::Model = model::ProjectModel{};
        common::Materials = common::MaterialState{};
        common::Materials.SteelClassStrength[4] = 4200;
        model::Model.FloorSteelClass = 4;
        model::FloorEntry& e = model::Model.FloorTable[1];
        e.Number = 1001;
        e.V2 = 12;
    }
    void TearDown() override {
        rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
        model::LoadNamedSettingsFromStore();
        testing_support::ClearEnvironment("ZOV_SETTINGS_DIR");
        SlabDesign = virmon::SlabDesignState{};
    }
    // The slab options loaded with `ratio` in the store (none: the row's 0).
    void Load(const char* ratio) {
        if (ratio) rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "SlabTwoWaySupportRatio", ratio);
        model::LoadNamedSettingsFromStore();
        virmon::LoadSlabFoundationValues();
        SlabDesign.Work = virmon::SlabWork{};
        SlabDesign.Work.Slab = 1;
        SlabDesign.Work.SteelClass = 4;
    }
    testing_support::TempFolder dir;
};

TEST_F(SlabTwoWaySupportRatioTest, TheStoredRatioRaisesBothSupportsOfTheDirection) {
    const struct {
        const char* ratio;
        float spanY, support;
    } cases[] = {
        // The row's 0: off, the supports stay 0.
        {nullptr, 4.0f, 0.0f},
        // 0.5 x 4.0 = 2.0 above 1.65.
        {"0.5", 4.0f, 2.0f},
        // 0.5 x 2.0 = 1.0: the support minimum 1.65.
        {"0.5", 2.0f, 1.65f},
    };
    for (const auto& c : cases) {
        Load(c.ratio);
        D& d = SlabDesign.Work.Design;
        d = D{};
        d.Set(D::AsySpan, c.spanY);
        virmon::RaiseSupportSteel(1, 1);
        EXPECT_FLOAT_EQ(d.Get(D::AsxLeft), c.support) << (c.ratio ? c.ratio : "none") << " " << c.spanY;
        EXPECT_FLOAT_EQ(d.Get(D::AsxRight), c.support) << (c.ratio ? c.ratio : "none") << " " << c.spanY;
        EXPECT_FLOAT_EQ(d.Get(D::AsyLeft), 0.0f);
    }
}

}  // namespace
