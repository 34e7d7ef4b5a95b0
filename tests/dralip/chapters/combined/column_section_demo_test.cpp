// The section layout of the demo's wall-like column read through the
// printing program's start-up: its end zones inside and above the critical
// wall height measured from the rigid basement level, a member whose bars
// are shared with a lower record, and a column with a steel profile.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "dralip/print_fixture.h"
#include "common/geometry/work_polygon.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/steel_profile_state.h"
#include "dralip/chapters/combined/column_interaction.h"
#include "dralip/chapters/combined/column_section_layout.h"
#include "dralip/chapters/combined/column_section_settings.h"
#include "dralip/plan/member_bar_lines.h"
#include "dralip/plan/section_workspace.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace dralip::test {
namespace {

using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;

class ColumnSectionDemoTest : public PrintFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec;
        spec.columnVariety = true;
        return spec;
    }
    // The wall-like column of the demo (25 x 200, plan position 1).
    static constexpr std::int32_t Wall = 1;
    static std::int32_t Plan(std::int32_t member) {
        const model::ProjectModel& m = model::Model;
        return m.ColumnTable[member].Number % m.ColumnDivisor;
    }
    static void Read(std::int32_t member, VM& col, VR& bars) {
        rt::Get(model::ColumnFileNo, member, col);
        rt::Get(model::VerticalRebarFileNo, member, bars);
    }
    // The end-zone lengths of a wall t x l by the project's options, away
    // from and within the critical height.
    static double Normal(double t, double l) {
        const combined::ColumnSectionSettingValues& o = combined::ColumnSectionSettings;
        return std::max({o.EndZoneMinLength, o.EndZoneFactorT * t, o.EndZoneFactorL * l});
    }
    static double Critical(double t, double l) {
        const combined::ColumnSectionSettingValues& o = combined::ColumnSectionSettings;
        return std::max({Normal(t, l), o.EndZoneCritFactorT * t, o.EndZoneCritFactorL * l});
    }
    static double Limited(double L, double l) { return l - 2 * L < 20 ? (l - 20) / 2 : L; }
};

TEST_F(ColumnSectionDemoTest, EndZonesOfTheWallFollowTheCriticalHeightAboveTheBasement) {
    ASSERT_TRUE(rt::Files.IsOpen(model::WallCriticalHeightFileNo));
    model::ProjectModel& m = model::Model;
    const model::ColumnEntry& e = m.ColumnTable[Wall];
    ASSERT_EQ(e.SizeX, 25);
    ASSERT_EQ(e.SizeY, 200);
    // The options give critical end zones of their own.
    combined::ColumnSectionSettings.EndZoneCritFactorL = std::max(combined::ColumnSectionSettings.EndZoneCritFactorL, 0.2);
    combined::ColumnSectionSettings.EndZoneFactorL = std::min(combined::ColumnSectionSettings.EndZoneFactorL, 0.1);
    combined::ColumnSectionSettings.EndZoneMinLength = 20;
    const double normal = Limited(Normal(25, 200), 200), critical = Limited(Critical(25, 200), 200);
    ASSERT_NE(normal, critical);
    VM col;
    VR bars;
    Read(Wall, col, bars);
    ASSERT_EQ(col.Get(VM::WallDirection), 2);
    model::WallCriticalHeightRecord hcr;
    rt::Get(model::WallCriticalHeightFileNo, Plan(Wall), hcr);
    const double Hcr = hcr.Get(model::WallCriticalHeightRecord::CriticalHeight);
    const double level = m.StoreyTable[col.Get(VM::BottomStorey)].Level;
    struct Case {
        const char* name;
        float basementY;  // the rigid basement level of the wall's direction
        double endZone;
    } cases[] = {
        {"level at the critical height", static_cast<float>(level - Hcr), normal},
        {"level within the critical height above the basement", static_cast<float>(level - Hcr + 0.5), critical},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m.SeismicLoadLevel = 0;
        m.Setting7_6 = c.basementY;
        MemberBars.BarLineCount = 3;
        combined::ColumnSectionLayout(Plan(Wall), Wall, 0, col, bars);
        EXPECT_DOUBLE_EQ(combined::ColumnSectionWork.EndZoneLength, c.endZone);
        EXPECT_EQ(MemberBars.BarLineCount, 0);
        EXPECT_GT(SectionWorkspace.SectionBarCount, 0);
    }
}

TEST_F(ColumnSectionDemoTest, BarsSharedWithALowerRecordCountFromItsStorey) {
    model::ProjectModel& m = model::Model;
    // The same wall one storey up: above the critical height, unless its
    // bars are those of the first storey's wall.
    std::int32_t upper = 0;
    for (std::int32_t i = 1; i <= m.ColumnCount; ++i)
        if (i != Wall && Plan(i) == Plan(Wall) && m.ColumnTable[i].Number / m.ColumnDivisor == 2) upper = i;
    ASSERT_GT(upper, 0);
    m.ColumnTable[upper].SizeX = 25;
    m.ColumnTable[upper].SizeY = 200;
    combined::ColumnSectionSettings.EndZoneCritFactorL = 0.2;
    combined::ColumnSectionSettings.EndZoneFactorL = 0.1;
    combined::ColumnSectionSettings.EndZoneMinLength = 20;
    VM col;
    VR bars;
    Read(upper, col, bars);
    col.Set(VM::WallDirection, std::int16_t{2});
    model::WallCriticalHeightRecord hcr;
    rt::Get(model::WallCriticalHeightFileNo, Plan(Wall), hcr);
    const double Hcr = hcr.Get(model::WallCriticalHeightRecord::CriticalHeight);
    VM first;
    rt::Get(model::ColumnFileNo, Wall, first);
    // The basement level puts the first storey inside the critical height
    // and the second outside it.
    m.SeismicLoadLevel = 0;
    m.Setting7_6 = static_cast<float>(m.StoreyTable[first.Get(VM::BottomStorey)].Level - Hcr + 0.5);
    ASSERT_GE(m.StoreyTable[col.Get(VM::BottomStorey)].Level - m.Setting7_6, Hcr);
    combined::ColumnSectionLayout(Plan(upper), upper, 0, col, bars);
    EXPECT_DOUBLE_EQ(combined::ColumnSectionWork.EndZoneLength, Limited(Normal(25, 200), 200));
    bars.Set(VR::CommonSourceMember, static_cast<std::int16_t>(Wall));
    bars.Set(VR::CommonChangeMarks, std::int16_t{1});
    combined::ColumnSectionLayout(Plan(upper), upper, 0, col, bars);
    EXPECT_DOUBLE_EQ(combined::ColumnSectionWork.EndZoneLength, Limited(Critical(25, 200), 200));
    // Without the change mark the source does not count.
    bars.Set(VR::CommonChangeMarks, std::int16_t{0});
    combined::ColumnSectionLayout(Plan(upper), upper, 0, col, bars);
    EXPECT_DOUBLE_EQ(combined::ColumnSectionWork.EndZoneLength, Limited(Normal(25, 200), 200));
}

// The interaction diagrams of the demo's wall (from its laid-out bars) and
// of its hollow circular column (from the bar search), with the records
// and the materials as the start-up read them.
TEST_F(ColumnSectionDemoTest, InteractionDiagramsOfTheWallAndTheHollowColumn) {
    const model::ProjectModel& m = model::Model;
    VM col;
    VR bars;
    Read(Wall, col, bars);
    common::SetElementMaterial(m.ColumnTable[Wall].MaterialNumber);
    combined::ColumnSectionLayout(Plan(Wall), Wall, 0, col, bars);
    const std::int32_t count = SectionWorkspace.SectionBarCount;
    ASSERT_GT(count, 0);
    double As = 0;
    for (std::int32_t i = 1; i <= count; ++i) As += SectionWorkspace.SectionBarDiameter[i] * SectionWorkspace.SectionBarDiameter[i] / 127.38;
    CurveArray N{}, M{};
    combined::RectColumnInteraction(Wall, 25, 200, 1000 * bars.Get(VR::CaseAxialForceX(1)), 0, count, N, M, 1);
    const double fcd = SectionWorkspace.Fcd, fyd = SectionWorkspace.Fyd;
    ASSERT_GT(fyd, 0);
    const double sc = common::Materials.DesignMethod != 0 ? 0.85 * fcd : fcd;
    EXPECT_NEAR(N[1], sc * 25 * 200 + fyd * As, 1e-3 * N[1]);
    EXPECT_NEAR(N[41], -fyd * As, 1e-6 * fyd * As);
    EXPECT_GT(SectionWorkspace.InteractionMomentA, 0);
    // The hollow column: 60 cm with a hole of 30 cm, 12 bars from its record.
    const std::int32_t hollow = Wall + 1;
    ASSERT_EQ(m.ColumnTable[hollow].SizeX, 60);
    ASSERT_EQ(m.ColumnTable[hollow].SizeY, 30);
    Read(hollow, col, bars);
    common::SetElementMaterial(m.ColumnTable[hollow].MaterialNumber);
    std::int32_t bars12 = bars.Get(VR::MainBarCount);
    double diameter = 0;
    ASSERT_EQ(bars12, 12);
    CurveArray C{}, D{};
    combined::CircularColumnInteraction(hollow, 30, 15, bars.Get(VR::CaseAxialForceX(1)), 1, bars12, diameter, C, D, 0);
    ASSERT_GE(bars12, 12);
    ASSERT_GT(diameter, 0);
    const double ab = diameter * diameter / 127.38;
    const double sc2 = common::Materials.DesignMethod != 0 ? 0.85 * SectionWorkspace.Fcd : SectionWorkspace.Fcd;
    EXPECT_NEAR(C[1], sc2 * 3.14 * (30 * 30 - 15 * 15) + SectionWorkspace.Fyd * ab * bars12, 1e-3 * C[1]);
    EXPECT_NEAR(C[41], -SectionWorkspace.Fyd * ab * bars12, 1e-6 * std::fabs(C[41]));
    EXPECT_EQ(SectionWorkspace.SectionBarCount, bars12);
}

class SteelColumnSectionTest : public ColumnSectionDemoTest {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec;
        spec.steelColumns = true;
        return spec;
    }
};

TEST_F(SteelColumnSectionTest, SteelProfileBecomesTheProfileInWorkOverTheRectangle) {
    model::ProjectModel& m = model::Model;
    common::SteelProfileState& p = common::SteelProfiles;
    ASSERT_GT(p.SteelProfileCount, 0);
    // The encased steel column of the top storey, and a steel-only one.
    std::int32_t column = 0, steelOnly = 0;
    for (std::int32_t i = 1; i <= m.ColumnCount; ++i) {
        if (m.ColumnTable[i].ProfileNumber <= 0) continue;
        if (m.NodeTable[Plan(i)].Kind == 0) steelOnly = i;
        else column = i;
    }
    ASSERT_GT(column, 0);
    ASSERT_GT(steelOnly, 0);
    const std::int32_t profile = m.ColumnTable[column].ProfileNumber;
    VM col;
    VR bars;
    Read(column, col, bars);
    p.CurrentProfile = common::SteelProfileRecord{};
    p.PartPointCount[1] = 0;
    combined::ColumnSectionLayout(Plan(column), column, 0, col, bars);
    EXPECT_EQ(p.CurrentProfile.ProfileName, p.SteelProfileTable[profile].ProfileName);
    EXPECT_GT(p.PartPointCount[1], 0);
    // The work outline and its extents are the concrete rectangle again.
    const common::WorkPolygonState& w = common::WorkPolygon;
    EXPECT_EQ(w.WorkPolygonCount, 5);
    EXPECT_FLOAT_EQ(w.PolygonMaxX, m.ColumnTable[column].SizeX / 2.0f);
    EXPECT_FLOAT_EQ(w.PolygonMinY, -m.ColumnTable[column].SizeY / 2.0f);
    // The concrete section keeps its bars.
    EXPECT_GT(SectionWorkspace.SectionBarCount, 0);
    // A steel-only column has none.
    Read(steelOnly, col, bars);
    combined::ColumnSectionLayout(Plan(steelOnly), steelOnly, 0, col, bars);
    EXPECT_EQ(SectionWorkspace.SectionBarCount, 0);
    EXPECT_EQ(p.CurrentProfile.ProfileName, p.SteelProfileTable[m.ColumnTable[steelOnly].ProfileNumber].ProfileName);
}

}  // namespace
}  // namespace dralip::test
