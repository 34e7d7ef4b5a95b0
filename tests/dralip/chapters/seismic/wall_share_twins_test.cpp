// The shear walls' shares in the viewer's seismic report and in the printed
// one on the same demo project under TBDY2018: the same wall moment total,
// the same building shares and, after each program's rounding, the same
// block share.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "common/helpers/language_state.h"
#include "dralip/chapters/seismic/seismic_report.h"
#include "dralip/chapters/seismic/structural_system_checks.h"
#include "engineering/seismic/wall_share_ratios.h"
#include "model/project/project_model.h"
#include "seismic_fixture.h"
#include "tools/demo/demo_seismic_variants.h"
#include "virmon/seismic/report_lines.h"
#include "virmon/seismic/seismic_report.h"
#include "virmon/seismic/storey_seismic_forces.h"

namespace dralip::test {
namespace {

// The TBDY2018 demo with its coupled walls P201 and P210; with the
// structural walls (as the demo program writes it by default) also the wall
// column line, the column C212 acting in X above the basement.
class WallShareTwins : public SeismicFixture, public ::testing::WithParamInterface<bool> {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.structuralWalls = GetParam();
        s.seismicCode = demo::SeismicCodeByName("TBDY2018");
        return s;
    }
    void SetUp() override {
        SeismicFixture::SetUp();
        if (HasFatalFailure()) return;
        common::Language.EnglishFlag = 1;
        seismic::ReportInputs = seismic::SeismicReportInputs{};
        seismic::SystemTables = seismic::StructuralSystemTables{};
    }
    void TearDown() override {
        seismic::ReportInputs = seismic::SeismicReportInputs{};
        seismic::SystemTables = seismic::StructuralSystemTables{};
        SeismicFixture::TearDown();
    }
    static std::string TotalLine(const std::string& text) {
        const std::size_t at = text.find("     TOTAL ");
        if (at == std::string::npos) return {};
        return text.substr(at, text.find_first_of("\r\n", at) - at);
    }
};

// Storey forces 19.23 t at 6 m and 9.62 t at 3 m above the base give
// Mo = 115.39 + 28.85 = 144.23 tm in X and Y. The group P201+P210 carries
// 43.13 + 0.04 = 43.18 tm in X and 42.95 + 0.04 = 42.99 tm in Y; with the
// structural walls the wall column C212 adds 0.02 tm in X: 43.20. Shares
// 43.20 / 144.23 = 0.2995 (43.18 / 144.23 = 0.2994) and 42.99 / 144.23 =
// 0.2981, the smaller 0.298 to three decimals (the printed Mdev/Mo) and
// 0.30 to two (the viewer's).
TEST_P(WallShareTwins, BothProgramsFormTheSameWallMomentSharesOnTheDemo) {
    const bool column = GetParam();
    const double mx = column ? 43.20 : 43.18;
    ASSERT_EQ(model::Model.StoreyCount, 3);

    // The printer: the chapter text (mode 0), then the building's shares (mode 1).
    double printedMdev = 0;
    const std::string printed = PrintText([&] { printedMdev = seismic::StructuralSystemChecks(0).MdevOverMo; });
    seismic::StructuralSystemResults printedShares;
    PrintText([&] { printedShares = seismic::StructuralSystemChecks(1); });

    // The viewer on the same files.
    const virmon::SeismicReportInputs in = virmon::SeismicReportInputsOfProject();
    virmon::ReportLineList shown;
    virmon::StoreyForceResults screen;
    virmon::StoreySeismicForces(shown, in, screen, 0);
    const double screenShareX = virmon::StoreyForces.WallShareX, screenShareY = virmon::StoreyForces.WallShareY;
    const double screenMdev = screen.WallShare;
    virmon::ReportLineList quiet;
    virmon::StoreyForceResults screenShares;
    virmon::StoreySeismicForces(quiet, in, screenShares, 1);

    // One TOTAL line of the wall moments, C212 counted in both or in neither.
    EXPECT_EQ(printed.find("C212") != std::string::npos, column) << printed;
    EXPECT_EQ(shown.Text().find("C212") != std::string::npos, column);
    EXPECT_EQ(TotalLine(printed), std::string("     TOTAL                                    ") + (column ? "43.20" : "43.18") +
                                      "                                  42.99");
    EXPECT_EQ(TotalLine(shown.Text()), TotalLine(printed));

    // The building's moment shares of mode 1 (the two programs sum the
    // records' single values in their own order: equal to 1e-7).
    EXPECT_NEAR(printedShares.WallShareX, mx / 144.23, 1e-4);
    EXPECT_NEAR(printedShares.WallShareY, 42.99 / 144.23, 1e-4);
    EXPECT_NEAR(screenShares.BasementWallAreaX, printedShares.WallShareX, 1e-7);
    EXPECT_NEAR(screenShares.BasementWallAreaY, printedShares.WallShareY, 1e-7);

    // The block shares after each program's rounding: 0.30 on the screen,
    // 0.298 printed; the smaller share before the rounding is the same.
    EXPECT_DOUBLE_EQ(screenShareX, 0.3);
    EXPECT_DOUBLE_EQ(screenShareY, 0.3);
    EXPECT_DOUBLE_EQ(printedMdev, 0.298);
    EXPECT_DOUBLE_EQ(engineering::RoundedWallShare(screenMdev, engineering::PrintedBlockWallShareRules), printedMdev);
}

INSTANTIATE_TEST_SUITE_P(WallColumns, WallShareTwins, ::testing::Bool());

}  // namespace
}  // namespace dralip::test
