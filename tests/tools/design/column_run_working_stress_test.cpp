// The column design run under working stress design on the demo's column
// variety (C25, S420): what a sound and a failed column hold in their six
// concrete values, and the insufficiency test on them.

#include <string>

#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filetable.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/column_results/column_sheet.h"
#include "virmon/design/column_run.h"
#include "virmon/design/design_services.h"
#include "virmon/design/member_bars.h"

namespace virmon::test {

namespace {

using R = model::VerticalRebarRecord;

class WorkingStressColumnRun : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.columnVariety = true;
        return s;
    }
};

// C25 under working stress design: fcd is the allowable stress
// 10 * Int(250 / (250 / 100 + 24) + 0.8) = 10 * Int(10.23) = 100 over a
// material factor of 1; a column over the largest steel ratio holds the
// class strength 250 in all six values, and a column fails when a value is
// above 250 - 1 = 249. Column 2 is the hollow circle, column 3 a plain
// rectangle.
TEST_F(WorkingStressColumnRun, AFailedColumnHoldsTheClassStrengthAndASoundOneItsAllowableStress) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    ASSERT_TRUE(IsCircularColumn(2));
    ASSERT_FALSE(IsCircularColumn(3));
    struct Case {
        const char* name;
        double maxRatio;
        float value;
        bool insufficient;
    };
    const Case cases[] = {{"sound", 0.99, 100, false}, {"over the ratio", 0.001, 250, true}};
    const double saved = MemberBars.Options.ColumnMaxSteelRatio;
    for (const Case& c : cases) {
        common::Materials.DesignMethod = 0;
        MemberBars.Options.ColumnMaxSteelRatio = c.maxRatio;
        DesignColumns(0);
        MemberBars.Options.ColumnMaxSteelRatio = saved;
        for (const int column : {2, 3}) {
            SCOPED_TRACE(std::string(c.name) + ", column " + std::to_string(column));
            ASSERT_EQ(common::Materials.DesignMethod, 0);
            ASSERT_FLOAT_EQ(common::ConcreteTableStrength(common::Materials.CurrentConcreteClass), 250);
            R r;
            rt::Get(model::VerticalRebarFileNo, column, r);
            for (int k = 1; k <= 3; ++k) {
                EXPECT_FLOAT_EQ(r.Get(R::CaseConcreteValueX(k)), c.value) << k;
                EXPECT_FLOAT_EQ(r.Get(R::CaseConcreteValueY(k)), c.value) << k;
            }
            EXPECT_EQ(ColumnRunWork.Insufficient[column], c.insufficient ? 1 : 0);
            EXPECT_EQ((r.Get(R::CheckFlags) & FlagInsufficient) != 0, c.insufficient);
        }
    }
}

// Force sharing with the linked member: the capacity A x fck / 1000 is by
// the class strength under either design method. Column 3 (30 x 30, of the
// demo's own material of class strength 100) linked to column 4, the area
// sharing already done, dead load 90 t and no live load: Nd = 1.2 x 90 / 0.6
// = 180 t > C = 900 x 100 / 1000 = 90 t, so r1 = 90 / 180 - 0.01 = 0.49 and
// the column keeps 0.49 x 90 = 44.1 t of its dead load, the linked member
// takes 45.9 t. (The allowable stress 10 x Int(100 / 25 + 0.8) = 40 would
// give C = 36 t, r1 = 0.19, 17.1 t kept.)
TEST_F(WorkingStressColumnRun, ForceSharingTakesTheCapacityByTheClassStrength) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    using CM = model::VerticalMemberRecord;
    const std::int32_t column = 3, linked = 4;
    ASSERT_FALSE(IsCircularColumn(column));
    ASSERT_FALSE(IsCircularColumn(linked));
    ASSERT_EQ(model::Model.ColumnTable[column].SizeX, 30);
    ASSERT_EQ(model::Model.ColumnTable[column].SizeY, 30);
    for (std::uint8_t m = 1; m <= 20 && model::Model.ColumnTable[column].MaterialNumber == 0; ++m) {
        common::SetElementMaterial(m);
        if (common::Materials.CurrentSteelClass >= 1 && common::Materials.CurrentSteelClass < 6)
            model::Model.ColumnTable[column].MaterialNumber = m;
    }
    ASSERT_NE(model::Model.ColumnTable[column].MaterialNumber, 0);
    common::SetElementMaterial(model::Model.ColumnTable[column].MaterialNumber);
    ASSERT_FLOAT_EQ(common::ConcreteTableStrength(common::Materials.CurrentConcreteClass), 100);
    const ColumnRunOptions savedRun = ColumnRun;
    const std::int32_t savedMethod = common::Materials.DesignMethod;
    for (const std::int32_t method : {0, 1}) {
        SCOPED_TRACE(method);
        CM a, b;
        rt::Get(model::ColumnFileNo, column, a);
        rt::Get(model::ColumnFileNo, linked, b);
        a.Set(CM::LinkedMember, static_cast<std::int16_t>(linked));
        a.Set(CM::ForceShareState, std::int16_t{1});
        b.Set(CM::ForceShareState, std::int16_t{1});
        a.Set(CM::AxialForce, 1, 90.0f);
        a.Set(CM::AxialForce, 2, 0.0f);
        b.Set(CM::AxialForce, 1, 0.0f);
        rt::Put(model::ColumnFileNo, column, a);
        rt::Put(model::ColumnFileNo, linked, b);
        ColumnRun.ColumnPairOptions = 2;
        ColumnRun.AxialLimitOption = 0;
        ColumnRun.DesignDeadLoadFactor = 1.2;
        model::ResultFiles.ExistingRebarMode = 1;
        DesignRuns.ReportRedesignMarker = 1;
        DesignRuns.ColumnRedesignMark = {};
        DesignRuns.ColumnRedesignMark[column] = 1;
        common::Materials.DesignMethod = method;
        DesignColumns(0);
        ASSERT_EQ(common::Materials.DesignMethod, method);
        EXPECT_NEAR(ColumnRunWork.SectionArea, 900, 1e-6);
        rt::Get(model::ColumnFileNo, column, a);
        rt::Get(model::ColumnFileNo, linked, b);
        EXPECT_NEAR(a.Get(CM::AxialForce, 1), 44.1, 1e-3);
        EXPECT_NEAR(b.Get(CM::AxialForce, 1), 45.9, 1e-3);
        EXPECT_EQ(a.Get(CM::ForceShareState), 2);
    }
    ColumnRun = savedRun;
    common::Materials.DesignMethod = savedMethod;
    model::ResultFiles.ExistingRebarMode = 0;
    DesignRuns.ReportRedesignMarker = 0;
}

// The column sheet reads the run's records under working stress design: the
// sound rectangle holds 100 (the allowable stress) and 250 is above it, so
// the section is sufficient; over the ratio it holds 250 and 250 is not
// above 250, so the sheet asks for a larger section.
TEST_F(WorkingStressColumnRun, TheColumnSheetJudgesTheSectionByTheClassStrength) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const std::int32_t column = 3;
    ASSERT_FALSE(IsCircularColumn(column));
    const double saved = MemberBars.Options.ColumnMaxSteelRatio;
    const std::int32_t savedMethod = common::Materials.DesignMethod;
    for (const auto& [maxRatio, insufficient] : {std::pair{0.99, false}, std::pair{0.001, true}}) {
        SCOPED_TRACE(maxRatio);
        common::Materials.DesignMethod = 0;
        MemberBars.Options.ColumnMaxSteelRatio = maxRatio;
        DesignColumns(0);
        MemberBars.Options.ColumnMaxSteelRatio = saved;
        R r;
        rt::Get(model::VerticalRebarFileNo, column, r);
        ASSERT_FLOAT_EQ(r.Get(R::CaseConcreteValueX(1)), insufficient ? 250 : 100);
        column_results::ColumnResults(column, 0);
        ASSERT_EQ(common::Materials.DesignMethod, 0);
        EXPECT_EQ(ColumnSheet.TieLine.find("KESIT YETERSIZ") != std::string::npos, insufficient) << ColumnSheet.TieLine;
    }
    common::Materials.DesignMethod = savedMethod;
}

}  // namespace

}  // namespace virmon::test
