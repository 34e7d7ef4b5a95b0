// The column design run on the column variety (a wall-like column, a hollow
// circle, an ordinary column): what each pass starts from, and which
// columns the run takes.

#include <gtest/gtest.h>

#include <cmath>

#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"

#include "model/project/project_model.h"
#include "model/settings/named_settings.h"
#include "model/settings/viewer_settings.h"
#include "platform/rt/settings.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filetable.h"
#include "tools/demo/demo_project.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/columns/tie_layout.h"
#include "virmon/design/column_run.h"
#include "virmon/design/member_bars.h"
#include "virmon/design/storey_forces_services.h"
#include "virmon/startup/project_values.h"

namespace virmon::test {
namespace {

using R = model::VerticalRebarRecord;

class ColumnPassVarietyTest : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.columnVariety = true;
        return s;
    }
};

// The bar-limit bit of a circle is its own: the rectangle designed before it
// meets its limit, the circle (whose bars the bar design does not choose)
// must not take the rectangle's marks.
TEST_F(ColumnPassVarietyTest, ACircleAfterARectangleAtItsLimitKeepsNoBarLimitBit) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    ASSERT_FALSE(IsCircularColumn(1));
    ASSERT_TRUE(IsCircularColumn(2));
    const double saved = MemberBars.Options.ColumnMaxSteelRatio;
    MemberBars.Options.ColumnMaxSteelRatio = 0.001;
    DesignColumns(0);
    MemberBars.Options.ColumnMaxSteelRatio = saved;
    R r;
    rt::Get(VerticalRebarFileNo, 1, r);
    ASSERT_EQ(r.Get(R::CheckFlags) & FlagBarLimit, FlagBarLimit);
    rt::Get(VerticalRebarFileNo, 2, r);
    EXPECT_EQ(r.Get(R::CheckFlags) & FlagBarLimit, 0);
    EXPECT_EQ(r.Get(R::CheckFlags) & FlagInsufficient, FlagInsufficient);
}

// A solid circle written with its hole as 0 is designed like one written
// with a hole equal to its diameter: both are solid.
TEST_F(ColumnPassVarietyTest, ASolidCircleWithHoleZeroIsDesigned) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const std::int32_t circle = 2;
    ASSERT_TRUE(IsCircularColumn(circle));
    Model.ColumnTable[circle].SizeY = Model.ColumnTable[circle].SizeX;
    DesignColumns(0);
    R asWritten;
    rt::Get(VerticalRebarFileNo, circle, asWritten);
    const std::int32_t designed = ColumnRunWork.DesignedColumns;
    ASSERT_GT(asWritten.Get(R::MainBarCount), 0);

    // Cleared, then designed again with the hole 0.
    R cleared = asWritten;
    cleared.Set(R::MainBarCount, std::int16_t{0});
    cleared.Set(R::MainBarDiameter, std::int16_t{0});
    rt::Put(VerticalRebarFileNo, circle, cleared);
    Model.ColumnTable[circle].SizeY = 0;
    DesignColumns(0);
    R solid;
    rt::Get(VerticalRebarFileNo, circle, solid);
    EXPECT_EQ(ColumnRunWork.DesignedColumns, designed);
    EXPECT_EQ(solid.Get(R::MainBarCount), asWritten.Get(R::MainBarCount));
    EXPECT_EQ(solid.Get(R::MainBarDiameter), asWritten.Get(R::MainBarDiameter));
    EXPECT_EQ(solid.Get(R::TieSpacing), asWritten.Get(R::TieSpacing));
}

}  // namespace
}  // namespace virmon::test

namespace virmon::test {
namespace {

// The retrofit strength rule's two values are settings of the store, read
// with the column design values: 0 (the rule off) unless stored.
TEST_F(StartupFixture, TheRetrofitStrengthRuleTakesItsValuesFromTheStore) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    EXPECT_EQ(MemberBars.Options.RetrofitStrength, 0.0f);
    EXPECT_EQ(MemberBars.Options.ProjectFlag2, 0);
    rt::SaveSetting(model::SettingsApp, "NamedSettings", "ColumnRetrofitStrength", "400");
    rt::SaveSetting(model::SettingsApp, "NamedSettings", "ColumnProjectFlag2", "1");
    model::LoadNamedSettingsFromStore();
    LoadColumnDesignValues();
    EXPECT_EQ(MemberBars.Options.RetrofitStrength, 400.0f);
    EXPECT_EQ(MemberBars.Options.ProjectFlag2, 1);
}

}  // namespace
}  // namespace virmon::test

namespace virmon::test {
namespace {

// A wall whose record names no storey stands at its plan position's own
// level: within the critical height it takes the longer end zone, above it
// the ordinary one. Options 20 cm, 2 t, 0.1 L; within 2 t, 0.2 L. A wall
// 25 x 300: max(20, 50, 30) = 50 cm outside, max(50, 50, 60) = 60 cm inside.
TEST_F(StartupFixture, AWallWithoutItsStoreyStandsAtItsPositionsLevel) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    using CM = model::VerticalMemberRecord;
    ASSERT_TRUE(rt::Files.IsOpen(WallCriticalHeightFileNo));
    model::WallCriticalHeightRecord hcr;
    rt::Get(WallCriticalHeightFileNo, 1, hcr);
    const double height = hcr.Get(model::WallCriticalHeightRecord::CriticalHeight);
    ASSERT_GT(height, 0);
    std::int32_t wall = 0;
    for (std::int32_t i = 1; i <= Model.ColumnCount && wall == 0; ++i)
        if (Model.ColumnTable[i].Number % ColumnStoreyDivisor() == 1) wall = i;
    ASSERT_GT(wall, 0);
    VerticalDesignOptions& o = MemberBars.Options;
    const VerticalDesignOptions saved = o;
    o.EndZoneMinLength = 20;
    o.EndZoneThicknessFactor = 2;
    o.EndZoneLengthFactor = 0.1;
    o.CriticalZoneThicknessFactor = 2;
    o.CriticalZoneLengthFactor = 0.2;
    rt::Get(ColumnFileNo, wall, MemberBars.Column);
    MemberBars.Column.Set(CM::BottomStorey, std::int16_t{0});
    const double base = MemberDirectionFactor(wall);
    const float savedLevel = Model.NodeTable[1].V6;
    struct Case {
        double above;  // the position's level above the base (m)
        double zone;   // cm
        bool inside;
    };
    const Case cases[] = {{height - 1, 60, true}, {height + 1, 50, false}};
    for (const Case& c : cases) {
        Model.NodeTable[1].V6 = static_cast<float>(base + c.above);
        const WallEndZone zone = DesignWallEndZone(wall, 1, 25, 300, true);
        EXPECT_EQ(zone.Inside, c.inside) << c.above;
        EXPECT_DOUBLE_EQ(zone.Length, c.zone) << c.above;
        // The run's critical-region mark judges the same wall alike.
        EXPECT_EQ(WallCriticalHeightAt(wall, 1, 0).Level < height, c.inside) << c.above;
    }
    Model.NodeTable[1].V6 = savedLevel;
    o = saved;
}

}  // namespace
}  // namespace virmon::test

namespace virmon::test {
namespace {

// The redesign after the strong-column pass designs the rectangular columns
// with their strong-column factors: 1.5 on both moments asks for more steel
// than the ordinary run, which sets them to 1.0.
TEST_F(StartupFixture, TheStrongColumnRedesignTakesTheFactorsOfRectangularColumns) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    using CM = model::VerticalMemberRecord;
    const auto run = [&](std::int32_t mode) {
        double sum = 0;
        CM col;
        R r;
        for (std::int32_t i = 1; i <= Model.ColumnCount; ++i) {
            rt::Get(ColumnFileNo, i, col);
            col.Set(CM::StrongColumnCheck1, 1.5f);
            col.Set(CM::StrongColumnCheck2, 1.5f);
            rt::Put(ColumnFileNo, i, col);
            // Design moments of 15 t·m, beyond what the least steel carries.
            rt::Get(VerticalRebarFileNo, i, r);
            for (int k = 1; k <= 3; ++k) {
                r.Set(R::CaseMajorMomentX(k), 15.0f);
                r.Set(R::CaseMajorMomentY(k), 15.0f);
            }
            rt::Put(VerticalRebarFileNo, i, r);
        }
        DesignColumns(mode);
        for (std::int32_t i = 1; i <= Model.ColumnCount; ++i) {
            if (IsCircularColumn(i)) continue;
            rt::Get(VerticalRebarFileNo, i, r);
            for (int k = 1; k <= 3; ++k) sum += r.Get(R::CaseSteelAreaX(k)) + r.Get(R::CaseSteelAreaY(k));
        }
        return sum;
    };
    const double ordinary = run(0), again = run(0), strong = run(1);
    EXPECT_DOUBLE_EQ(again, ordinary);
    EXPECT_GT(strong, ordinary + 0.1);
    EXPECT_EQ(ColumnRunWork.StrongColumnRedesign, 0);
}

}  // namespace
}  // namespace virmon::test

namespace virmon::test {
namespace {

// A column without bars: the gravity shear stress is factored by the
// stress checks' own load factors. Stored as 1.0 and 1.0 the first stress
// is (|V live| + |V dead|) x 1000 / A; unset they are the design factors
// (1.4 and 1.6 of the program's code table).
TEST_F(StartupFixture, ColumnsWithoutBarsTakeTheirOwnLoadFactors) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    using CM = model::VerticalMemberRecord;
    std::uint8_t masonry = 0;
    for (std::uint8_t m = 1; m <= 20 && masonry == 0; ++m) {
        common::SetElementMaterial(m);
        if (common::Materials.CurrentSteelClass == 6) masonry = m;
    }
    ASSERT_NE(masonry, 0);
    Model.ColumnTable[1].MaterialNumber = masonry;
    ASSERT_FALSE(IsCircularColumn(1));
    // Gravity shears of 2 t (dead) and 1 t (live).
    CM col;
    rt::Get(ColumnFileNo, 1, col);
    col.Set(CM::ShearX, 1, 2.0f);
    col.Set(CM::ShearX, 2, -1.0f);
    rt::Put(ColumnFileNo, 1, col);
    const double A = static_cast<double>(Model.ColumnTable[1].SizeX) * Model.ColumnTable[1].SizeY;
    const double dead = 2, live = 1;
    const auto stress = [&] {
        DesignColumns(0);
        R r;
        rt::Get(VerticalRebarFileNo, 1, r);
        return static_cast<double>(r.Get(R::CaseSteelAreaX(1)));
    };
    EXPECT_NEAR(ColumnRun.NonRcDeadFactor, ColumnRun.DesignDeadLoadFactor, 1e-12);
    EXPECT_NEAR(ColumnRun.NonRcLiveFactor, ColumnRun.DesignLiveLoadFactor, 1e-12);
    EXPECT_NEAR(stress(), (live * ColumnRun.DesignLiveLoadFactor + dead * ColumnRun.DesignDeadLoadFactor) * 1000 / A,
                1e-3);
    rt::SaveSetting(model::SettingsApp, "NamedSettings", "ColumnNonRcDeadFactor", "1");
    rt::SaveSetting(model::SettingsApp, "NamedSettings", "ColumnNonRcLiveFactor", "1");
    model::LoadNamedSettingsFromStore();
    LoadColumnDesignValues();
    Model.ColumnTable[1].MaterialNumber = masonry;
    EXPECT_NEAR(stress(), (live + dead) * 1000 / A, 1e-3);
}

}  // namespace
}  // namespace virmon::test
