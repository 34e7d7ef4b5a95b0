// The shear-wall base check of the demo project under TBDY 2018 with the
// engineer's option "WallMomentBeamsOmitted" stored in the settings store:
// the option reaches the wall lines through the seismic values the start-up
// loads and the report's inputs, and the table drops its beam-moment
// columns.

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/helpers/language_state.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/named_settings.h"
#include "model/settings/viewer_settings.h"
#include "platform/rt/filetable.h"
#include "platform/rt/settings.h"
#include "support/temp_folder.h"
#include "virmon/seismic/column_base_check.h"
#include "virmon/seismic/demo_report_fixture.h"
#include "virmon/seismic/storey_seismic_forces.h"
#include "virmon/seismic/wall_panel_base_check.h"
#include "support/environment.h"

namespace virmon {
namespace {

using VM = model::VerticalMemberRecord;

class BeamMomentsOmittedDemo : public ::testing::Test {
protected:
    void SetUp() override { testing_support::SetEnvironment("ZOV_SETTINGS_DIR", dir.File("store").c_str()); }
    void TearDown() override {
        rt::Files.CloseAll();
        rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
        model::LoadNamedSettingsFromStore();
        common::Language = common::LanguageState{};
        testing_support::ClearEnvironment("ZOV_SETTINGS_DIR");
    }
    // The wall lines of block 1 after the check on the demo, with the option
    // stored as `stored` before the project opens.
    std::vector<std::string> BlockLines(const char* stored) {
        rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "WallMomentBeamsOmitted", stored);
        model::LoadNamedSettingsFromStore();
        if (!testing_report::OpenDemoForReport(dir, {"--code", "TBDY2018"})) return {};
        const SeismicReportInputs in = SeismicReportInputsOfProject();
        std::vector<BaseColumn> columns = BaseColumnsOfProject(in);
        const std::vector<BasePanel> panels = BasePanelsOfProject(in);
        const BaseCheckInputs check = BaseCheckInputsOfProject(in);
        ReportLineList out;
        StoreyForceResults result;
        StoreyForceSource source{{}, &columns, &check, &panels};
        StoreySeismicForces(out, in, source, result, 0);
        return StoreyForces.BlockLines[1];
    }
    testing_support::TempFolder dir;
};

// The demo's wall column S212 (column 24, 150 x 30 along X, on the
// foundation, unturned: Mex = M1(9)) is the block's one wall line; its
// panels are coupled and get the group rows instead. Its own moment
// 0.0223 t.m prints "     0.02"; the base moment over the rigid base at
// 3 m is 9.6156 x (6 - 3) + 19.2313 x (9 - 3) = 144.23 t.m (the demo's X
// storey forces), so 0.0223 / 144.23 = 0.0002 prints " 0.000" and passes.
// Without the option the line has nine cells, the beam-moment legend two
// lines; with it the legend loses them and the line keeps label, Mx and
// the two ratios with the dashed My.
TEST_F(BeamMomentsOmittedDemo, TheStoredOptionCutsTheWallLineAndTheLegend) {
    const std::vector<std::string> full = BlockLines("0");
    ASSERT_EQ(full.size(), 8u);  // heading, legend 3, head 3, one wall
    const double baseMoment = StoreyForces.BaseMomentX;
    VM rec;
    rt::Get(model::ColumnFileNo, 24, rec);
    const double mex = rec.Get(VM::BottomMomentX, 9);
    EXPECT_NEAR(mex, 0.0223, 1e-4);
    EXPECT_NEAR(baseMoment, 144.23, 0.01);
    EXPECT_EQ(full[7], "   ¡S212             ¡     0.02¡     0.00¡     0.02¡ 0.000 ò¡    -    ¡    -    ¡    -    ¡    -   ¡");

    const std::vector<std::string> cut = BlockLines("1");
    ASSERT_EQ(cut.size(), 6u);  // heading, legend 1, head 3, one wall
    EXPECT_EQ(cut[1], full[1]);
    EXPECT_EQ(cut[5], "   ¡S212             ¡     0.02¡ 0.000 ò¡    -    ¡    -   ¡");
    EXPECT_DOUBLE_EQ(StoreyForces.WallBaseMomentX, mex);
}

}  // namespace
}  // namespace virmon
