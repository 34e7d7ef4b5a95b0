// The column shear design's tie step of a polygonal column on the demo with
// polygon columns under the 2018 code: with the polygonal bit (16) of the
// shape word stored, a column with an equivalent rectangle keeps its
// confinement ratio as its tie area demand and has its ".SMX" record given
// the shear area it lacked; without the bit, or without the rectangle, the
// demand is the least ratio.

#include <gtest/gtest.h>

#include <string>

#include "common/helpers/materials_state.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/settings/named_settings.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filetable.h"
#include "platform/rt/settings.h"
#include "tools/demo/demo_building.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/checks/column_capacities.h"
#include "virmon/design/column_run.h"
#include "virmon/design/member_bars.h"
#include "virmon/startup/project_values.h"

namespace virmon::test {
namespace {

using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;

class ColumnPolygonTieStepTest : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.seismicCode = demo::SeismicCodeByName("TBDY2018");
        s.analysisMethod = 1;
        s.polygonColumns = true;
        return s;
    }
    void TearDown() override {
        rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
        model::LoadNamedSettingsFromStore();
        StartupFixture::TearDown();
    }
};

// Polygonal, no wall, no panel ends, a modern code, mode 0. With the
// shape word at 16 only, neither polygon rule's bit (1, 4) is set:
// rho_c = max(0.0025, 0.002) = 0.0025, kept whole since a seismic axial
// force of 10^6 t keeps 0.2 Ac fck below 1000 Nmax. The least ratio under
// a seismic code is 0.002.
TEST_F(ColumnPolygonTieStepTest, TheTieStepKeepsTheConfinementRatioOfAnEquivalentRectangle) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    ASSERT_EQ(ColumnRun.Ties.ModernSeismicCode, 1);
    ASSERT_EQ(common::Materials.DesignMethod, 1);
    // The polygon columns' records follow the columns' in ".COL".
    std::int32_t c = 0;
    const auto records = static_cast<std::int32_t>(rt::LOF(model::ColumnFileNo) / model::VerticalMemberRecordLength);
    for (std::int32_t k = Model.ColumnCount + 1; k <= records && c == 0; ++k) {
        VM col;
        rt::Get(model::ColumnFileNo, k, col);
        if (ColumnSectionKindOf(k) == 3 && col.Get(VM::WallDirection) == 0 && model::PanelEndCountOf(k) == 0) c = k;
    }
    ASSERT_GT(c, 0) << "no polygonal column in the demo";
    const struct {
        const char* what;
        const char* word;
        std::int16_t depth, width;
        double demand;
        bool written;
    } rows[] = {
        {"polygonal bit, equivalent rectangle", "16", 40, 30, 0.0025, true},
        {"polygonal bit, no equivalent rectangle", "16", 0, 30, 0.002, false},
        {"no polygonal bit", "5", 40, 30, 0.002, false},
    };
    for (const auto& row : rows) {
        rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "ColumnConfinementShapeMask", row.word);
        model::LoadNamedSettingsFromStore();
        LoadColumnDesignValues();
        VM col;
        rt::Get(model::ColumnFileNo, c, col);
        col.Set(VM::PolygonDepthX, row.depth);
        col.Set(VM::PolygonWidthX, row.width);
        col.Set(VM::TieAreaDemand, 0.0f);
        rt::Put(model::ColumnFileNo, c, col);
        VR smx;
        rt::Get(model::VerticalRebarFileNo, c, smx);
        smx.Set(VR::CaseAxialForceX(2), 1.0e6f);
        smx.Set(VR::ShearSteelArea, 0.0f);
        rt::Put(model::VerticalRebarFileNo, c, smx);
        MemberBars.Rebar = smx;
        ColumnShearText(c, 1, 1, 0, MemberBars.Rebar);
        rt::Get(model::ColumnFileNo, c, col);
        EXPECT_NEAR(col.Get(VM::TieAreaDemand), row.demand, 1e-7) << row.what;
        rt::Get(model::VerticalRebarFileNo, c, smx);
        EXPECT_EQ(smx.Get(VR::ShearSteelArea) > 0, row.written) << row.what;
    }
}

}  // namespace
}  // namespace virmon::test
