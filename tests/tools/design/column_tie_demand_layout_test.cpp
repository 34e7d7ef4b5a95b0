// The tie area per cm of core that the shear step leaves in a demo column's
// record bounds the spacing of its bars in the column run's layout.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "platform/gui/dialogs.h"
#include "tests/tools/design/designed_columns.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/design/column_run.h"
#include "virmon/design/column_run_ahead.h"
#include "virmon/design/member_bars.h"

namespace virmon::test {
namespace {

using C = model::VerticalMemberRecord;
using R = model::VerticalRebarRecord;

// The demo's first column: 30 x 30.1 with 1.8 cm² on each face, bar
// spacing input 200 mm, 8 mm ties x 25 / 10 = 20 cm, cover 3, least bar
// 14 mm (a = 1.53967) and a least ratio of 0.01 x 900 / 903 (9.0 cm²).
// Corners c = Int(30 / S) + 1, at least 3 (30 - 2 x 2 > S); no web demand
// (1.8 - 2 x 3 x a < 0), so i = round(24.1 / S) - 1, one more when 24.1 >
// (i + 1) x S.
//   0.02: S = 0.15 / 0.02 = 7.5, to 8; c = 4 = up; i = 3 - 1, and 24.1 > 24
//         gives 3; 2 x 7 x a = 21.56 >= 9: 4 corner bars and 3 between.
//   0.0125: S = 12; c = 3; i = 2 - 1, 24.1 > 24 gives 2; 15.40 >= 9.
//   0.005: 0.15 / 0.005 = 30 is not below 20: S = 20 by the ties; c = 3,
//         i = 1 - 1, 24.1 > 20 gives 1; 12.32 >= 9.
// The text stays the corner bars' (no web bars were asked for).
TEST_F(StartupFixture, TheColumnsTieAreaDemandBoundsItsBarSpacing) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const std::vector<std::int32_t> columns = RectangularColumns(1);
    ASSERT_EQ(columns.size(), 1u);
    const std::int32_t i = columns[0];
    const ColumnRecordsAsRead asRead(columns);
    double A1 = 0, A2 = 0;
    DesignMemberBars(i, A1, A2);
    R& rec = MemberBars.Rebar;
    const ColumnLayoutArguments a = ColumnLayoutArgumentsAt(model::Model.ColumnTable[i], rec.Get(R::LayoutSide),
                                                            StartTieDiameter(), MemberBars.Column, rec, A1, A2);
    ASSERT_DOUBLE_EQ(a.b, 30);
    ASSERT_NEAR(a.h, 30.1, 1e-5);
    ASSERT_NEAR(a.A1, 1.8, 1e-5);
    ASSERT_NEAR(a.A2, 1.8, 1e-5);
    ASSERT_EQ(a.maxSpacing, 200);
    ASSERT_EQ(a.wallSwitch, -1);
    // The demand the shear step wrote into the member's record is the layout's.
    const float written = MemberBars.Column.Get(C::TieAreaDemand);
    EXPECT_GT(written, 0);
    EXPECT_EQ(LayoutMemberOfMemberInWork(a.b, a.h).TieAreaDemand, static_cast<double>(written));
    const struct {
        float demand;
        std::int32_t n1, n2;
    } rows[] = {{0.02f, 4, 3}, {0.0125f, 3, 2}, {0.005f, 3, 1}};
    for (const auto& r : rows) {
        MemberBars.Column.Set(C::TieAreaDemand, r.demand);
        const engineering::BarLayout l = LayOutColumnBars(i, a);
        EXPECT_EQ(l.n1, r.n1) << r.demand;
        EXPECT_EQ(l.n2, r.n2) << r.demand;
        EXPECT_EQ(l.Text, " " + std::to_string(r.n1) + "\xF8" "14") << r.demand;
    }
    asRead.PutBack();
}

}  // namespace
}  // namespace virmon::test
