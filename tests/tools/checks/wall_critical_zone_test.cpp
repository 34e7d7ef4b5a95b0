// The shear-wall check's end zone within the critical height: the option
// stored in the settings store reaches the check at start-up; within the
// critical height of the wall's ".HCR" record the end zone is the longer
// critical one and its ties are closer (10 cm, half the thickness, or 0.6
// of the end bar under the 2018-family codes).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "common/helpers/materials_state.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/named_settings.h"
#include "platform/rt/filetable.h"
#include "platform/rt/settings.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/checks/check_values.h"
#include "virmon/column_results/column_sheet.h"
#include "virmon/checks/wall_shear_check.h"
#include "virmon/design/member_bars.h"

namespace virmon::test {
namespace {

using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;
using H = model::WallCriticalHeightRecord;

class WallCriticalZone : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.columnVariety = true;
        return s;
    }
    void SetUp() override {
        StartupFixture::SetUp();
        WallShear = WallShearState{};
        code = common::Materials.SeismicCodeIndex;
    }
    void TearDown() override {
        common::Materials.SeismicCodeIndex = code;
        rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
        model::LoadNamedSettingsFromStore();
        StartupFixture::TearDown();
    }
    int code = 0;
};

// The demo's wall-like column: 25 x 200 cm on the first storey at plan
// position 1, 16 mm end bars, end-zone ties at 10 cm; its ".HCR" record
// reaches above its foot.
TEST_F(WallCriticalZone, WithinTheCriticalHeightTheEndZoneIsLongerAndItsTiesCloser) {
    rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "ColumnUseCriticalHeight", "1");
    ASSERT_EQ(Start(), StartOutcome::Started);
    ASSERT_EQ(MemberBars.Options.UseCriticalHeight, 1);
    std::int32_t w = 0;
    VM c;
    for (std::int32_t i = 1; i <= Model.ColumnCount && w == 0; ++i) {
        rt::Get(model::ColumnFileNo, i, c);
        if (c.Get(VM::WallDirection) != 0 && c.Get(VM::PanelLink) < 1) w = i;
    }
    ASSERT_GT(w, 0);
    const std::int32_t n = ColumnPositionOf(w);
    ASSERT_EQ(n, 1);
    ASSERT_TRUE(rt::Files.IsOpen(model::WallCriticalHeightFileNo));
    H hcr;
    rt::Get(model::WallCriticalHeightFileNo, n, hcr);
    const H kept = hcr;
    VR bars;
    rt::Get(model::VerticalRebarFileNo, w, bars);
    ASSERT_EQ(bars.Get(VR::TieSpacingConfined), 10);

    // L = 200; t = 25, or 16 with the wall made thinner.
    model::ColumnEntry& size = Model.ColumnTable[w];
    const model::ColumnEntry keptSize = size;
    ASSERT_EQ(std::min(size.SizeX, size.SizeY), 25);
    const VerticalDesignOptions& o = MemberBars.Options;
    const auto plain = [&](double t) {
        return std::max({o.EndZoneMinLength, o.EndZoneThicknessFactor * t, o.EndZoneLengthFactor * 200});
    };
    const auto critical = [&](double t) {
        return std::max({plain(t), o.CriticalZoneThicknessFactor * t, o.CriticalZoneLengthFactor * 200});
    };
    struct Case {
        int seismic;        // seismic code index
        int bar;            // end bar, mm
        bool inside;        // the critical height above the wall's foot, or 0
        int option;         // the critical-height option
        int recordS2;       // the record's end-zone spacing, cm
        int t;              // wall thickness, cm
        double s2;          // cm
        const char* why;
    };
    const Case cases[] = {
        {6, 16, true, 1, 10, 25, 9, "min(10, 25/2 = 12.5) = 10, Int(0.6 x 16 = 9.6) = 9 smaller"},
        {6, 14, true, 1, 10, 25, 8, "Int(0.6 x 14 = 8.4) = 8"},
        {6, 20, true, 1, 10, 25, 10, "Int(0.6 x 20) = 12 is not smaller than 10"},
        {5, 14, true, 1, 10, 25, 10, "an older code: 10 cm"},
        {6, 14, false, 1, 10, 25, 10, "outside: the record's 10 cm"},
        {6, 14, true, 0, 10, 25, 10, "option off: the record's 10 cm"},
        // A record of 20 cm: inside it becomes 10 whatever it holds, outside
        // it stands (20 is not above the limit 20 nor the thickness 25).
        {5, 14, true, 1, 20, 25, 10, "record 20, inside: min(10, 12.5) = 10"},
        {6, 20, true, 1, 20, 25, 10, "record 20, inside, Int(12) = 12 not smaller: 10"},
        {5, 14, false, 1, 20, 25, 20, "record 20, outside: 20"},
        {5, 14, true, 0, 20, 25, 20, "record 20, option off: 20"},
        // A 16 cm wall: half the thickness is below 10.
        {5, 14, true, 1, 20, 16, 8, "inside: min(10, 16/2 = 8) = 8"},
        {6, 16, true, 1, 20, 16, 8, "inside: 8, Int(0.6 x 16 = 9.6) = 9 not smaller"},
        {6, 12, true, 1, 20, 16, 7, "inside: 8, Int(0.6 x 12 = 7.2) = 7 smaller"},
        {5, 14, false, 1, 20, 16, 16, "outside: the record's 20 down to the thickness 16"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.why);
        hcr = kept;
        if (!k.inside) hcr.Set(H::CriticalHeight, -1000.0f);  // below any foot
        rt::Put(model::WallCriticalHeightFileNo, n, hcr);
        bars.Set(VR::MainBarDiameter, static_cast<std::int16_t>(k.bar));
        bars.Set(VR::TieSpacingConfined, static_cast<std::int16_t>(k.recordS2));
        rt::Put(model::VerticalRebarFileNo, w, bars);
        size = keptSize;
        (size.SizeX < size.SizeY ? size.SizeX : size.SizeY) = k.t;
        common::Materials.SeismicCodeIndex = k.seismic;
        MemberBars.Options.UseCriticalHeight = k.option;
        WallShearCheck(w, n, 2);
        ASSERT_TRUE(WallShear.Checked);
        EXPECT_DOUBLE_EQ(std::min(WallShear.LX, WallShear.LY), k.t);
        EXPECT_DOUBLE_EQ(WallShear.Bars.s2, k.s2);
        EXPECT_DOUBLE_EQ(WallShear.Lengths.e, k.inside && k.option == 1 ? critical(k.t) : plain(k.t));
    }
    size = keptSize;
    bars.Set(VR::TieSpacingConfined, 10);
    rt::Put(model::VerticalRebarFileNo, w, bars);
    rt::Put(model::WallCriticalHeightFileNo, n, kept);
}

}  // namespace
}  // namespace virmon::test
