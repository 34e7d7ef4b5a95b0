// The viewer's seismic report and the printed one on the same demo project:
// the tall-building factor of the minimum base shear and the basement
// factors when the rigid-basement analysis gave no total base shear.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/helpers/language_state.h"
#include "common/helpers/number_text.h"
#include "dralip/chapters/seismic/performance_targets.h"
#include "dralip/chapters/seismic/seismic_report.h"
#include "model/project/project_model.h"
#include "model/results/seismic_results.h"
#include "model/project/working_folder.h"
#include "model/results/tp_period_file.h"
#include "seismic_fixture.h"
#include "tools/demo/demo_seismic_variants.h"
#include "virmon/seismic/report_lines.h"
#include "virmon/seismic/seismic_report.h"

namespace dralip::test {
namespace {

// Five storeys of 32.5 m under TBDY2018, storey 1 a basement: the building
// height above the seismic base is 4 x 32.5 = 130 m.
class SeismicReportTwins : public SeismicFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.storeys = 5;
        s.storeyHeight = 32.5;
        s.seismicCode = demo::SeismicCodeByName("TBDY2018");
        return s;
    }
    void SetUp() override {
        SeismicFixture::SetUp();
        if (HasFatalFailure()) return;
        common::Language.EnglishFlag = 1;
        virmon::ReportRun = virmon::SeismicReportRun{};
    }
    void TearDown() override {
        virmon::ReportRun = virmon::SeismicReportRun{};
        SeismicFixture::TearDown();
    }
    static std::string LineStarting(const virmon::ReportLineList& out, const std::string& start) {
        for (const auto& line : out.lines)
            if (line.first.rfind(start, 0) == 0) return line.first;
        return {};
    }
};

// Hn = 130 m lies between 105 and 155 m: αn = 2.05 - 0.01 x 130 = 0.75 in
// both programs.
TEST_F(SeismicReportTwins, TallBuildingFactorOfTheBuildingHeight) {
    ASSERT_EQ(model::Model.StoreyCount, 5);
    ASSERT_FLOAT_EQ(model::Model.StoreyTable[5].Level - model::Model.SeismicLoadLevel, 130);
    const virmon::SeismicReportInputs in = virmon::SeismicReportInputsOfProject();
    EXPECT_FLOAT_EQ(in.AlphaN, 0.75f);
    int design = 0, height = 0, use = 0;
    seismic::PerformanceTargetsReport(design, height, use, 0);
    EXPECT_FLOAT_EQ(seismic::PerformanceTargets.BaseShearHeightFactor, 0.75f);
    EXPECT_EQ(in.HeightClass, height);
}

// No total base shear in X (Vall X = 0, Vtop X = 5): the first natural period
// TX of the period file stands in for vxtop in both directions' X share.
// With TX of the demo's period file and R = Rx:
// vxbot = (1 - TX) R / 1.5, vx = TX + vxbot, RbotX = R / vx.
// In Y, Vtop/Vall = 25 / 50 = 0.5.
TEST_F(SeismicReportTwins, BasementFactorsWithoutATotalBaseShear) {
    auto& e = model::SeismicResults.BasementArrayA;
    e[1] = 0, e[2] = 5, e[3] = 50, e[4] = 25;
    model::PeriodFileData periods;
    ASSERT_TRUE(model::ReadPeriodFile(model::PeriodFilePath(model::Paths.ProjectBasePath, false), periods));
    ASSERT_GT(periods.Tx, 0);

    // The viewer: the period file read by the spectrum section, then the factors.
    const virmon::SeismicReportInputs in = virmon::SeismicReportInputsOfProject();
    virmon::ReportLineList out;
    virmon::ReportSpectrum(out, in);
    ASSERT_DOUBLE_EQ(virmon::ReportRun.TX, periods.Tx);
    virmon::ReportBasementFactors(out, in);

    // The printer: the heading reads the first periods.
    const seismic::ReportValues v = seismic::ReportValuesOfProject();
    seismic::SeismicReportRun run;
    PrintText([&] { seismic::PrintSeismicHeading(v, run); });
    const seismic::BasementFactors f = seismic::BasementFactorsOf(v, run);

    const double tx = periods.Tx, r = v.Rx;
    EXPECT_NEAR(f.VtopX, tx, 1e-6);
    EXPECT_NEAR(f.VbotX, (1 - tx) * r / 1.5, 1e-6);
    EXPECT_NEAR(f.RbotX, r / (tx + (1 - tx) * r / 1.5), 1e-6);
    const auto n = [](double x) { return common::FormatNum(x, "####0.000"); };
    EXPECT_EQ(LineStarting(out, "    vxbot=(1-vxtop)"),
              std::string("    vxbot=(1-vxtop)×Ra/1.5=") + n(f.VbotX) + ",    vybot=(1-vytop)×Ra/1.5=" + n(f.VbotY));
    EXPECT_EQ(LineStarting(out, "    vx = vxtop"), std::string("    vx = vxtop + vxbot =") + n(f.Vx) + "    vy = vytop + vybot =" + n(f.Vy));
    EXPECT_EQ(LineStarting(out, "    DbotX"), std::string("    DbotX = (0.6 × vxtop × Dtop + vxbot × 1.5) / vx =") + n(f.DbotX));
    EXPECT_EQ(LineStarting(out, "    RbotX"), std::string("    RbotX = Ra / vx =") + n(f.RbotX) + ",     RbotY = Ra / vy =" + n(f.RbotY));
    EXPECT_NEAR(f.VtopY, 0.5, 1e-12);
}

}  // namespace
}  // namespace dralip::test
