// The wall rules of the column section layout that an engineer switches on
// through the settings store (section "NamedSettings"): "ColumnSectionSwitchA"
// with bit 0 of the project's option word (the existing building) gives the
// short wall of an own-material section 20 cm end zones and the bars of a
// column-like one a clear gap of one bar diameter; "EndZoneTransitionFlags"
// bit 0 tapers the end zones over the storeys above the critical height; "ForcedWallDirection" 1 or 2 makes a column-like
// section a wall along its first or second side.

#include <gtest/gtest.h>

#include "../slab_beam/slab_beam_fixture.h"
#include "dralip/chapters/combined/column_section_layout.h"
#include "dralip/chapters/combined/column_section_settings.h"
#include "dralip/startup/project_values.h"
#include "model/project/project_model.h"
#include "model/settings/named_settings.h"
#include "model/settings/viewer_settings.h"
#include "platform/rt/settings.h"

namespace dralip::test {
namespace {

struct SwitchCase {
    const char* name;
    const char* switchA;      // stored "ColumnSectionSwitchA", null: none
    const char* forced;       // stored "ForcedWallDirection", null: none
    const char* taper;        // stored "EndZoneTransitionFlags", null: none
    double b, h;
    std::int32_t material;
    std::int32_t wallKind;
    double endZone;           // L, cm
    bool aboveCriticalHeight; // a wall of storey 2 (level 6.0) above Hcr 3.0
    std::int32_t barCount = 4;  // N, 16 mm bars a face
    bool layered = false;     // the main bars laid out in layers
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
    Store("EndZoneTransitionFlags", c.taper);
    model::LoadNamedSettingsFromStore();
    LoadDesignChapterValues();
    const combined::ColumnSectionSettingValues& o = combined::ColumnSectionSettings;
    // The demo is an existing building under code 6 (wall ratio 5.0), with
    // the end-zone options 20 cm, 2 t and 0.2 l within the critical height,
    // 1 t and 0.1 l above it, on storeys of 3.0 m.
    ASSERT_EQ(o.ProjectOptionBit0, 1);
    ASSERT_EQ(o.WallAspectRatio, 5);
    ASSERT_DOUBLE_EQ(o.EndZoneMinLength, 20);
    ASSERT_DOUBLE_EQ(o.EndZoneCritFactorT, 2);
    ASSERT_FLOAT_EQ(o.EndZoneCritFactorL, 0.2f);
    ASSERT_DOUBLE_EQ(o.EndZoneFactorT, 1);
    ASSERT_FLOAT_EQ(o.EndZoneFactorL, 0.1f);
    ASSERT_EQ(model::Model.StoreyCount, 3);
    ASSERT_FLOAT_EQ(model::Model.StoreyTable[1].Level, 3);
    ASSERT_DOUBLE_EQ(o.MinBarGap, 4);
    combined::SectionLayoutInput in;
    in.b = c.b, in.h = c.h, in.MaterialIndex = c.material;
    in.BarCount = c.barCount, in.BarDiameter = 16, in.WebCode = 12, in.DirectionCode = 2;
    if (c.aboveCriticalHeight) {
        in.CriticalHeightKnown = true;
        in.CriticalHeight = 3, in.Level = 6, in.BaseLevel = 0, in.MemberStorey = 2;
    }
    combined::LayOutColumnSection(in);
    EXPECT_EQ(combined::ColumnSectionWork.WallKind, c.wallKind);
    EXPECT_DOUBLE_EQ(combined::ColumnSectionWork.EndZoneLength, c.endZone);
    EXPECT_EQ(combined::ColumnSectionWork.Layered, c.layered);
    // The layer cases hold for any cover from 2 to 7 cm.
    EXPECT_GE(combined::ColumnSectionWork.Cover, 2);
    EXPECT_LE(combined::ColumnSectionWork.Cover, 7);
}

// 40 x 190 is column-like (190 / 40 = 4.75 below 5): L = 0 unless forced.
// Forced 2, a wall along h: t = 40, l = 190, tR = l / 5 = 38,
// L = max(20, 1 x 38, 0.1 x 190) = 38, and 190 - 76 is not below 20.
// With the switch and an own material l / t = 4.75 is below 5: L = 20
// (t / 10 = 4 is not above 20), 190 - 40 = 150. The switch with the
// project's own material (index 0) keeps 38.
// Forced 1, a wall along b: t = 190, l = 40, tR = 8, L = max(20, 8, 4) = 20,
// 40 - 40 below 20 gives L = (40 - 20) / 2 = 10.
// 40 x 300 is a wall along h by its ratio (40 x 5 = 200 <= 300): t = 40,
// l = 300, L = max(20, 1 x 40, 0.1 x 300) = 40 above Hcr. The taper: Hcr
// ends in storey 1 (level 3.0 > 3.0 - 0.5), the wall is in storey 2, so
// dL = max(40 x (2 - 1), 300 x (0.2 - 0.1)) = 40, n = min(1 + 3, 3) = 3,
// m = 2 (dL / m = 20 is not below 8), Lc = max(2 x 40, 0.2 x 300) = 80,
// L = max(40, 80 - 1 / 2 x 40) = 60.
// 40 x 30 with 6 bars of 16 mm a face is column-like, l = 30, dd = 1.6:
// 1.5 dd = 2.4 is not above the least gap 4, so gap 4 and pitch 4.1; the face
// needs 5 x 5.6 + 2c = 28 + 2c > 30: layers, perRow = (30 - 2c + 1.6) div
// 5.6 + 1 = 5 or 4 for c from 2 to 7, rest = 6 - perRow (1 raised to 2),
// I = 4, nl = 2, L = 4.1 x 1 = 4.1. With the switch gap = dd = 1.6: the face
// needs 5 x 3.2 + 2c = 16 + 2c <= 30, one row, L = 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, ColumnSectionSwitches,
    ::testing::Values(SwitchCase{"ForcedNotStored", nullptr, nullptr, nullptr, 40, 190, 1, 0, 0, false},
                      SwitchCase{"ForcedAlongH", nullptr, "2", nullptr, 40, 190, 1, 2, 38, false},
                      SwitchCase{"ShortWallOfAnOwnMaterial", "1", "2", nullptr, 40, 190, 1, 2, 20, false},
                      SwitchCase{"SwitchWithTheProjectMaterial", "1", "2", nullptr, 40, 190, 0, 2, 38, false},
                      SwitchCase{"ForcedAlongB", nullptr, "1", nullptr, 40, 190, 0, 1, 10, false},
                      SwitchCase{"NoTaperAboveTheCriticalHeight", nullptr, nullptr, nullptr, 40, 300, 0, 2, 40, true},
                      SwitchCase{"TaperAboveTheCriticalHeight", nullptr, nullptr, "1", 40, 300, 0, 2, 60, true},
                      SwitchCase{"LayersWithTheOptionsGap", nullptr, nullptr, nullptr, 40, 30, 1, 0, 4.1, false, 6, true},
                      SwitchCase{"OneRowWithTheSwitchsGap", "1", nullptr, nullptr, 40, 30, 1, 0, 0, false, 6, false}),
    [](const ::testing::TestParamInfo<SwitchCase>& i) { return std::string(i.param.name); });

// The wall ratio of the switch: the same existing building with the options'
// wall ratio 7 (option 12.11; header value 9.9 at 0 keeps it from being cut
// to 5). "ColumnSectionSwitchA" with bit 0 of the option word makes an
// own-material section that is column-like by that ratio take the ratio 5.
class WallRatioSwitch : public ColumnSectionSwitches {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec = ColumnSectionSwitches::Spec();
        spec.optionValues = "12.11=7";
        spec.headerValues = "9.9=0";
        return spec;
    }
};

TEST_P(WallRatioSwitch, StoredSwitchTakesTheRatioFive) {
    const SwitchCase& c = GetParam();
    Store("ColumnSectionSwitchA", c.switchA);
    model::LoadNamedSettingsFromStore();
    LoadDesignChapterValues();
    const combined::ColumnSectionSettingValues& o = combined::ColumnSectionSettings;
    ASSERT_EQ(o.ProjectOptionBit0, 1);
    ASSERT_EQ(o.WallAspectRatio, 7);
    ASSERT_EQ(o.ForcedWallDirection, 0);
    combined::SectionLayoutInput in;
    in.b = c.b, in.h = c.h, in.MaterialIndex = c.material;
    in.BarCount = c.barCount, in.BarDiameter = 16, in.WebCode = 12, in.DirectionCode = 2;
    combined::LayOutColumnSection(in);
    EXPECT_EQ(combined::ColumnSectionWork.WallKind, c.wallKind);
    EXPECT_DOUBLE_EQ(combined::ColumnSectionWork.EndZoneLength, c.endZone);
    EXPECT_FALSE(combined::ColumnSectionWork.Layered);
}

// 25 x 130 by the ratio 7: 25 x 7 = 175 > 130 and 130 x 7 > 25, so k = 0.
// With the switch and an own material (index 1) R = 5: 25 x 5 = 125 <= 130,
// a wall along h with t = 25, l = 130, tR = 25 (k stays 0):
// L = max(20, 1 x 25, 0.1 x 130) = 25; l / t = 5.2 is below 7, so the short
// wall's L = 20 (t / 10 = 2.5); 130 - 40 = 90 is not below 20: L = 20.
// Without the switch, or with the project's material (index 0), R = 7: the
// section is column-like and L = 0 (2 bars a face: one row).
INSTANTIATE_TEST_SUITE_P(
    Cases, WallRatioSwitch,
    ::testing::Values(SwitchCase{"OwnMaterialWithTheSwitch", "1", nullptr, nullptr, 25, 130, 1, 0, 20, false, 2},
                      SwitchCase{"OwnMaterialWithoutTheSwitch", nullptr, nullptr, nullptr, 25, 130, 1, 0, 0, false, 2},
                      SwitchCase{"ProjectMaterialWithTheSwitch", "1", nullptr, nullptr, 25, 130, 0, 0, 0, false, 2}),
    [](const ::testing::TestParamInfo<SwitchCase>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace dralip::test
