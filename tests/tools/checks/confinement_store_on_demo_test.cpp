// The confinement tie check of a demo column under the engineer's stored
// confinement rules: with the row at 0 nothing is written back; at 1 the
// result and the upgraded ties reach the column's reinforcement record.

#include <gtest/gtest.h>

#include "common/helpers/materials.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/named_settings.h"
#include "platform/rt/filetable.h"
#include "platform/rt/settings.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/checks/column_capacities.h"
#include "virmon/checks/column_shear_check.h"
#include "virmon/design/column_run.h"
#include "virmon/design/design_services.h"

namespace virmon::test {
namespace {

using VR = model::VerticalRebarRecord;

class ConfinementStoreOnDemo : public StartupFixture {};

// Column 6: 30 x 30 cm, C25 (fck 250), S420 (fywk 4200), ties 8/10 with two
// legs each way, Nd 50 t > 0.2 x 900 x 250 = 45 t (kN = 1). Cover 2.5 to the
// bar centres: cc = max(2.5 - 1.5, 1) = 1, Ack = 28 x 28 = 784, bk = 28:
//   Asw1 = 10 x 0.3 x 28 x (900/784 - 1) x 250/4200 = 0.740
//   Asw2 = 10 x 0.075 x 28 x 250/4200 = 1.250 -> A = 1.250 cm2
//   Ash  = 2 x 0.00785 x 8^2 = 1.005 < 1.250: insufficient (bit 256);
// the upgrade to 10 mm gives 2 x 0.785 = 1.570 > 1.250: sufficient.
TEST_F(ConfinementStoreOnDemo, TheStoredRulesWriteTheResultAndTheUpgrade) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    const std::int32_t column = 6;
    ASSERT_EQ(Model.ColumnTable[column].SizeX, 30);
    ASSERT_EQ(Model.ColumnTable[column].SizeY, 30);
    ASSERT_EQ(ColumnSectionKindOf(column), 1);
    common::SetElementMaterial(Model.ColumnTable[column].MaterialNumber);
    ASSERT_EQ(common::ConcreteStrength(common::Materials.CurrentConcreteClass), 250);
    ASSERT_EQ(common::SteelStrength(common::Materials.CurrentStirrupClass), 4200);
    Model.HighDuctility = 1;
    ColumnRun.Ties.Cover = 2.5;
    VR start;
    rt::Get(model::VerticalRebarFileNo, column, start);
    start.Set(VR::TieDiameter, std::int16_t{8});
    start.Set(VR::TieSpacing, std::int16_t{10});
    start.Set(VR::TieSpacingConfined, std::int16_t{10});
    start.Set(VR::CaseAxialForceX(2), 50.0f);
    start.Set(VR::CaseAxialForceY(2), 50.0f);
    start.Set(VR::CheckFlags, std::int16_t{0});
    struct Case {
        const char* stored;  // none: the row's default
        std::int32_t redesign;
        std::int16_t diameter, flag256;
        bool insufficient;
    };
    // The default row: the check finds the column short but writes nothing.
    for (const Case c : {Case{nullptr, 4, 8, 0, true}, Case{"1", 0, 8, 256, true}, Case{"1", 4, 10, 0, false}}) {
        if (c.stored) rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "ColumnConfinementShapeMask", c.stored);
        model::LoadNamedSettingsFromStore();
        ColumnRun.Ties.ConfinementShapeMask = model::NamedSettingWhole("ColumnConfinementShapeMask");
        rt::Put(model::VerticalRebarFileNo, column, start);
        ColumnShear = ColumnShearState{};
        ColumnShear.LegsX = ColumnShear.LegsY = 2;
        DesignRuns.RedesignMask = c.redesign;
        ConfinementTieCheck(column, 0, false);
        VR after;
        rt::Get(model::VerticalRebarFileNo, column, after);
        EXPECT_EQ(after.Get(VR::TieDiameter), c.diameter) << (c.stored ? c.stored : "default");
        EXPECT_EQ(after.Get(VR::CheckFlags) & 256, c.flag256) << (c.stored ? c.stored : "default");
        EXPECT_EQ(ColumnShear.ConfinementInsufficient, c.insufficient);
    }
    DesignRuns.RedesignMask = 0;
    rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
    model::LoadNamedSettingsFromStore();
}

}  // namespace
}  // namespace virmon::test
