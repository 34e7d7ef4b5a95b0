// The column shear design's confinement rules by the shape word
// ("ColumnConfinementShapeMask", no option line places it): as the options
// leave it (0) a rectangular column's confinement ratio is the fixed
// max(0.0025, 0.002); an engineer's stored 5 switches both rectangle rules
// on, and the ratio the tie step leaves in the column's ".COL" record
// follows them.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/settings/named_settings.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filetable.h"
#include "platform/rt/settings.h"
#include "tools/demo/demo_building.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/column_results/column_sheet.h"
#include "virmon/design/column_run.h"
#include "virmon/design/column_run_kept_ahead.h"
#include "virmon/design/member_bars.h"
#include "virmon/startup/project_values.h"

namespace virmon::test {
namespace {

using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;

class ColumnConfinementRulesOnDemo : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.seismicCode = demo::SeismicCodeByName("TBDY2018");
        s.analysisMethod = 1;
        return s;
    }
    void TearDown() override {
        rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
        model::LoadNamedSettingsFromStore();
        StartupFixture::TearDown();
    }
};

// For a b x h column with cover c (core cover c' = c - 1.5, at least 1):
// Ack = (b - 2c')(h - 2c'), at least Ac / 2; with kc = 0.5 under the newer
// code and nominal ductility, else 1:
//   word 0: ρc = max(0.0025, 0.002) = 0.0025;
//   word 5: ρc = max(kc 0.3 (Ac / Ack - 1) fck / fyk, kc 0.075 fck / fyk);
// both cut to two thirds while 0.2 Ac fck exceeds 1000 Nmax (Nmax the larger
// seismic axial force of the record, at least 0). The tie step (a modern
// code, mode 0) leaves ρc as the tie area demand of the ".COL" record.
TEST_F(ColumnConfinementRulesOnDemo, AStoredShapeWordSwitchesTheRectangleRulesOn) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    std::int32_t c = 0;
    for (std::int32_t k = 1; k <= Model.ColumnCount && c == 0; ++k)
        if (Model.ColumnTable[k].SizeX > 0 && Model.ColumnTable[k].SizeY > 0 &&
            model::PreparedMembers.Columns[k].WallDirection == 0 && model::PanelEndCountOf(k) == 0)
            c = k;
    ASSERT_GT(c, 0);
    ASSERT_EQ(ColumnRun.Ties.ModernSeismicCode, 1);
    EXPECT_EQ(ColumnRun.Ties.ConfinementShapeMask, 0);
    const auto demand = [&] {
        rt::Get(model::VerticalRebarFileNo, c, MemberBars.Rebar);
        ColumnShearText(c, 1, 1, 0, MemberBars.Rebar);
        VM col;
        rt::Get(model::ColumnFileNo, c, col);
        return static_cast<double>(col.Get(VM::TieAreaDemand));
    };
    const auto expected = [&](std::int32_t word) {
        const ColumnShearSettings s = ColumnShearSettingsInWork();
        VR smx;
        rt::Get(model::VerticalRebarFileNo, c, smx);
        const double b = Model.ColumnTable[c].SizeX, h = Model.ColumnTable[c].SizeY, Ac = b * h;
        const double cc = std::max(s.Cover - 1.5, 1.0);
        const double Ack = std::max((b - 2 * cc) * (h - 2 * cc), 0.5 * Ac);
        const double kc = s.HighDuctility == 0 && s.SeismicCodeIndex > 5 ? 0.5 : 1.0;
        double rho = word == 0 ? 0.0025
                               : std::max(kc * 0.3 * (Ac / Ack - 1) * s.fck / s.fyk, kc * 0.075 * s.fck / s.fyk);
        const double Nmax = std::max({0.0, static_cast<double>(smx.Get(VR::CaseAxialForceX(2))),
                                      static_cast<double>(smx.Get(VR::CaseAxialForceY(2)))});
        if (0.2 * Ac * s.fck > 1000 * Nmax) rho = 2 * rho / 3;
        return rho;
    };
    const double plain = demand();
    EXPECT_NEAR(plain, expected(0), 1e-6 * expected(0));

    rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "ColumnConfinementShapeMask", "5");
    model::LoadNamedSettingsFromStore();
    LoadColumnDesignValues();
    ASSERT_EQ(ColumnRun.Ties.ConfinementShapeMask, 5);
    const double ruled = demand();
    EXPECT_NEAR(ruled, expected(5), 1e-6 * expected(5));
    EXPECT_NE(static_cast<float>(ruled), static_cast<float>(plain));
}

}  // namespace
}  // namespace virmon::test

namespace virmon::test {
namespace {

// A plan position without a section shape (kind 0) has no column to check:
// the shear step leaves the record in work and the ".COL" record as they are.
TEST_F(ColumnConfinementRulesOnDemo, APositionWithoutASectionShapeIsNotChecked) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    const std::int32_t c = 1;
    ASSERT_GT(Model.ColumnTable[c].SizeX, 0);
    const std::int32_t position = ColumnPositionOf(c);
    ASSERT_GE(position, 1);
    Model.NodeTable[position].Kind = 0;
    VM col;
    rt::Get(model::ColumnFileNo, c, col);
    col.Set(VM::TieAreaDemand, 7.0f);
    rt::Put(model::ColumnFileNo, c, col);
    rt::Get(model::VerticalRebarFileNo, c, MemberBars.Rebar);
    MemberBars.Rebar.Set(VR::ShearSteelArea, 5.0f);
    ColumnShearText(c, 1, 1, 0, MemberBars.Rebar);
    EXPECT_EQ(MemberBars.Rebar.Get(VR::ShearSteelArea), 5.0f);
    rt::Get(model::ColumnFileNo, c, col);
    EXPECT_EQ(col.Get(VM::TieAreaDemand), 7.0f);
}

}  // namespace
}  // namespace virmon::test
