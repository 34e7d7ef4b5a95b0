// The wall rules of the column section layout. The project's existing-members
// switch (header value 9.9 of the project text, read through the demo's files)
// with bit 0 of the project's option word (the existing building) gives the
// short wall of an own-material section 20 cm end zones and the bars of a
// column-like one a clear gap and a layer pitch of one bar diameter and of
// one diameter + 2 cm. Through the settings store (section "NamedSettings"):
// "EndZoneTransitionFlags" bit 0 tapers the end zones over the storeys above
// the critical height; "ForcedWallDirection" 1 or 2 makes a column-like
// section a wall along its first or second side.

#include <gtest/gtest.h>

#include <string>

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
    const char* switchA;      // header value 9.9 of the project text, "0" or "1"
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
        spec.optionValues = "12.1=3";
        spec.headerValues = std::string("9.9=") + GetParam().switchA;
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
    Store("ForcedWallDirection", c.forced);
    Store("EndZoneTransitionFlags", c.taper);
    model::LoadNamedSettingsFromStore();
    LoadDesignChapterValues();
    const combined::ColumnSectionSettingValues& o = combined::ColumnSectionSettings;
    // The demo is an existing building under code 6 (wall ratio 5.0), with
    // the end-zone options 20 cm, 2 t and 0.2 l within the critical height,
    // 1 t and 0.1 l above it, on storeys of 3.0 m.
    ASSERT_EQ(o.ProjectOptionBit0, 1);
    ASSERT_EQ(o.ProjectSwitchA, c.switchA[0] - '0');
    ASSERT_EQ(o.WallAspectRatio, 5);
    ASSERT_DOUBLE_EQ(combined::ColumnBarCover(), 3);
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
    EXPECT_DOUBLE_EQ(combined::ColumnSectionWork.Cover, 3);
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
// 40 x 30 with 6 bars of 16 mm a face is column-like, l = 30, dd = 1.6,
// cover c = 3: 1.5 dd = 2.4 is not above the least gap 4, so gap 4 and pitch
// 4.1; the face needs 5 x 5.6 + 6 = 34 > 30: layers, perRow = (30 - 6 + 1.6)
// div 5.6 + 1 = 5, rest = 6 - 5 = 1 raised to 2, I = 4, nl = 2,
// L = 4.1 x 1 = 4.1. With the switch gap = dd = 1.6: the face needs
// 5 x 3.2 + 6 = 22 <= 30, one row, L = 0.
// 10 bars a face: without the switch the face needs 9 x 5.6 + 6 = 56.4 > 30,
// perRow = 25.6 div 5.6 + 1 = 5, rest 5, I = 5, nl = 2, L = 4.1. With the
// switch gap 1.6 and pitch dd + 2 = 3.6: 9 x 3.2 + 6 = 34.8 > 30 still
// layers, perRow = 25.6 div 3.2 + 1 = 9, rest 1 raised to 2, I = 8,
// nl = 2, L = 3.6 x 1 = 3.6.
INSTANTIATE_TEST_SUITE_P(
    Cases, ColumnSectionSwitches,
    ::testing::Values(SwitchCase{"ForcedNotStored", "0", nullptr, nullptr, 40, 190, 1, 0, 0, false},
                      SwitchCase{"ForcedAlongH", "0", "2", nullptr, 40, 190, 1, 2, 38, false},
                      SwitchCase{"ShortWallOfAnOwnMaterial", "1", "2", nullptr, 40, 190, 1, 2, 20, false},
                      SwitchCase{"SwitchWithTheProjectMaterial", "1", "2", nullptr, 40, 190, 0, 2, 38, false},
                      SwitchCase{"ForcedAlongB", "0", "1", nullptr, 40, 190, 0, 1, 10, false},
                      SwitchCase{"NoTaperAboveTheCriticalHeight", "0", nullptr, nullptr, 40, 300, 0, 2, 40, true},
                      SwitchCase{"TaperAboveTheCriticalHeight", "0", nullptr, "1", 40, 300, 0, 2, 60, true},
                      SwitchCase{"LayersWithTheOptionsGap", "0", nullptr, nullptr, 40, 30, 1, 0, 4.1, false, 6, true},
                      SwitchCase{"OneRowWithTheSwitchsGap", "1", nullptr, nullptr, 40, 30, 1, 0, 0, false, 6, false},
                      SwitchCase{"TenBarsWithTheOptionsPitch", "0", nullptr, nullptr, 40, 30, 1, 0, 4.1, false, 10, true},
                      SwitchCase{"TenBarsWithTheSwitchsPitch", "1", nullptr, nullptr, 40, 30, 1, 0, 3.6, false, 10, true}),
    [](const ::testing::TestParamInfo<SwitchCase>& i) { return std::string(i.param.name); });

// The ratio 5 of the switch on the same existing building with the options'
// wall ratio 4 (option 12.11; with header value 9.9 at 1 the project's
// completion keeps a ratio below 5, at 0 it would raise it to 6). The ratio 5
// is taken only by an own-material section that the options' ratio leaves
// column-like, so with a ratio below 5 it makes no further walls.
class WallRatioSwitch : public ColumnSectionSwitches {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec = ColumnSectionSwitches::Spec();
        spec.optionValues = "12.1=3 12.11=4";
        return spec;
    }
};

TEST_P(WallRatioSwitch, TheSwitchTakesTheRatioFiveOnlyForAColumnLikeSection) {
    const SwitchCase& c = GetParam();
    model::LoadNamedSettingsFromStore();
    LoadDesignChapterValues();
    const combined::ColumnSectionSettingValues& o = combined::ColumnSectionSettings;
    ASSERT_EQ(o.ProjectOptionBit0, 1);
    ASSERT_EQ(o.ProjectSwitchA, 1);
    ASSERT_EQ(o.WallAspectRatio, 4);
    ASSERT_EQ(o.ForcedWallDirection, 0);
    combined::SectionLayoutInput in;
    in.b = c.b, in.h = c.h, in.MaterialIndex = c.material;
    in.BarCount = c.barCount, in.BarDiameter = 16, in.WebCode = 12, in.DirectionCode = 2;
    combined::LayOutColumnSection(in);
    EXPECT_EQ(combined::ColumnSectionWork.WallKind, c.wallKind);
    EXPECT_DOUBLE_EQ(combined::ColumnSectionWork.EndZoneLength, c.endZone);
    EXPECT_FALSE(combined::ColumnSectionWork.Layered);
}

// 25 x 120 by the ratio 4: 25 x 4 = 100 <= 120, k = 2, so R stays 4 for an
// own material too: a wall along h with t = 25, l = 120,
// L = max(20, 1 x 25, 0.1 x 120) = 25; l / t = 4.8 is not below 4 (no short
// wall), 120 - 50 = 70 is not below 20: L = 25.
// 30 x 110: 30 x 4 = 120 > 110 and 110 x 4 > 30, k = 0; an own material takes
// R = 5: 150 > 110, still column-like, L = 0 (2 bars a face: one row).
INSTANTIATE_TEST_SUITE_P(
    Cases, WallRatioSwitch,
    ::testing::Values(SwitchCase{"OwnMaterialWallByTheOptionsRatio", "1", nullptr, nullptr, 25, 120, 1, 2, 25, false, 2},
                      SwitchCase{"OwnMaterialColumnLikeByBothRatios", "1", nullptr, nullptr, 30, 110, 1, 0, 0, false, 2}),
    [](const ::testing::TestParamInfo<SwitchCase>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace dralip::test
