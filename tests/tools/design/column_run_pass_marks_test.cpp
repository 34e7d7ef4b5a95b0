// The column design run on the column variety (a wall-like column, a hollow
// circle, an ordinary column): what each pass starts from, and which
// columns the run takes.

#include <gtest/gtest.h>

#include "model/project/project_model.h"
#include "model/settings/named_settings.h"
#include "model/settings/viewer_settings.h"
#include "platform/rt/settings.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filetable.h"
#include "tools/demo/demo_project.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/design/column_run.h"
#include "virmon/design/member_bars.h"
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
