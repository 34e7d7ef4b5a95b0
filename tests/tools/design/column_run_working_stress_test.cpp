// The column design run under working stress design on the demo's column
// variety (C25, S420): what a sound and a failed column hold in their six
// concrete values, and the insufficiency test on them.

#include <string>

#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "model/results/records.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filetable.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/design/column_run.h"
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

}  // namespace

}  // namespace virmon::test
