// The wall rules of the column section layout that an engineer switches on
// through the settings store (section "NamedSettings"): "ColumnSectionSwitchA"
// with bit 0 of the project's option word (the existing building) gives the
// short wall of an own-material section 20 cm end zones; "ForcedWallDirection" 1 or 2 makes a column-like
// section a wall along its first or second side.

#include <gtest/gtest.h>

#include "../slab_beam/slab_beam_fixture.h"
#include "dralip/chapters/combined/column_section_layout.h"
#include "dralip/chapters/combined/column_section_settings.h"
#include "dralip/startup/project_values.h"
#include "model/settings/named_settings.h"
#include "model/settings/viewer_settings.h"
#include "platform/rt/settings.h"

namespace dralip::test {
namespace {

struct SwitchCase {
    const char* name;
    const char* switchA;      // stored "ColumnSectionSwitchA", null: none
    const char* forced;       // stored "ForcedWallDirection", null: none
    double b, h;
    std::int32_t material;
    std::int32_t wallKind;
    double endZone;           // L, cm; -1 where the case does not fix it
};

class ColumnSectionSwitches : public SlabBeamFixture, public ::testing::WithParamInterface<SwitchCase> {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec;
        spec.existing = true;
        return spec;
    }
    void TearDown() override {
        rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
        model::LoadNamedSettingsFromStore();
        combined::ColumnSectionSettings = combined::ColumnSectionSettingValues{};
        SlabBeamFixture::TearDown();
    }
    static void Store(const char* name, const char* value) {
        if (value) {
            rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, name, value);
        } else {
            rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection, name);
        }
    }
};

TEST_P(ColumnSectionSwitches, StoredSwitchesMakeTheWall) {
    const SwitchCase& c = GetParam();
    Store("ColumnSectionSwitchA", c.switchA);
    Store("ForcedWallDirection", c.forced);
    model::LoadNamedSettingsFromStore();
    LoadDesignChapterValues();
    const combined::ColumnSectionSettingValues& o = combined::ColumnSectionSettings;
    // The demo is an existing building under code 6: the wall ratio is 5.0.
    ASSERT_EQ(o.ProjectOptionBit0, 1);
    ASSERT_EQ(o.WallAspectRatio, 5);
    combined::SectionLayoutInput in;
    in.b = c.b, in.h = c.h, in.MaterialIndex = c.material;
    in.BarCount = 4, in.BarDiameter = 16, in.WebCode = 12, in.DirectionCode = 2;
    combined::LayOutColumnSection(in);
    EXPECT_EQ(combined::ColumnSectionWork.WallKind, c.wallKind);
    if (c.endZone >= 0) {
        EXPECT_DOUBLE_EQ(combined::ColumnSectionWork.EndZoneLength, c.endZone);
    }
}

// 40 x 60 is column-like (60 / 40 = 1.5 below the ratio 5). Forced 1: a wall
// along b (t = 60, l = 40), forced 2: along h (t = 40, l = 60). Forced along h
// with the switch and an own material: l / t = 1.5 below the ratio, so
// L = 20 (t / 10 = 4 is not above 20), and 60 - 2 x 20 = 20 is not below 20.
INSTANTIATE_TEST_SUITE_P(
    Cases, ColumnSectionSwitches,
    ::testing::Values(SwitchCase{"ForcedNotStored", nullptr, nullptr, 40, 60, 1, 0, 0},
                      SwitchCase{"ForcedAlongB", nullptr, "1", 40, 60, 0, 1, -1},
                      SwitchCase{"ForcedAlongH", nullptr, "2", 40, 60, 0, 2, -1},
                      SwitchCase{"ShortWallOfAnOwnMaterial", "1", "2", 40, 60, 1, 2, 20}),
    [](const ::testing::TestParamInfo<SwitchCase>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace dralip::test
