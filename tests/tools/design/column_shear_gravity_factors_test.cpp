// The column shear check's gravity envelope takes the load factors of the
// checks of sections without bars, not the design pair: with both stored at
// 1.0 a column with 10 t of dead-load and 5 t of live-load shear keeps the
// sum, 15 t, where the design pair (1.4, 1.6) would ask 1.4 x 10 + 1.6 x 5
// = 22 t.

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/settings/named_settings.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filetable.h"
#include "platform/rt/settings.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/design/column_run.h"
#include "virmon/startup/project_values.h"

namespace virmon::test {
namespace {

using CM = model::VerticalMemberRecord;

TEST_F(StartupFixture, ColumnShearGravityEnvelopeTakesTheFactorsOfTheChecksWithoutBars) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    CM col;
    rt::Get(ColumnFileNo, 1, col);
    for (int k = 1; k <= 22; ++k) {
        col.Set(CM::ShearX, k, 0.0f);
        col.Set(CM::ShearY, k, 0.0f);
    }
    col.Set(CM::ShearX, 1, 10.0f);
    col.Set(CM::ShearX, 2, -5.0f);
    col.Set(CM::StrongColumnCheck1, 0.0f);
    col.Set(CM::StrongColumnCheck2, 0.0f);
    const auto demand = [&] {
        ColumnRun.Envelope.Combinations.clear();
        return ColumnShearDemandOf(1, col);
    };
    ASSERT_NEAR(ColumnRun.DesignDeadLoadFactor, 1.4, 1e-6);
    ASSERT_NEAR(ColumnRun.DesignLiveLoadFactor, 1.6, 1e-6);
    // Nothing stored: the pair of the design, 14 + 8 = 22 t.
    EXPECT_NEAR(demand().Vdx, 22, 1e-5);
    rt::SaveSetting(model::SettingsApp, "NamedSettings", "ColumnNonRcDeadFactor", "1");
    rt::SaveSetting(model::SettingsApp, "NamedSettings", "ColumnNonRcLiveFactor", "1");
    model::LoadNamedSettingsFromStore();
    LoadColumnDesignValues();
    // |10| + |-5| = 15 against 1.0 x 10 + 1.0 x 5 = 15: the sum stands.
    const engineering::ShearDemand d = demand();
    EXPECT_NEAR(d.Vdx, 15, 1e-5);
    EXPECT_EQ(d.CaseX, 1);
    EXPECT_NEAR(d.Vdy, 0, 1e-9);
}

}  // namespace
}  // namespace virmon::test
