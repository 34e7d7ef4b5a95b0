// The spectrum picture of the report window and the seismic report's
// spectrum table on the demo project under TBDY2018: one choice of spectrum
// (option 7.2, the spectrum type), one table.

#include <gtest/gtest.h>

#include <string>

#include "model/settings/options_file.h"
#include "startup_fixture.h"
#include "tools/demo/demo_seismic_variants.h"
#include "virmon/report/report_window.h"
#include "virmon/seismic/report_lines.h"
#include "virmon/seismic/seismic_report.h"

namespace virmon::test {
namespace {

class ReportWindowSpectrumTwin : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.seismicCode = 6;
        return s;
    }
};

// Option 7.1 = 5 (the 2018 rule of the seismic reduction), 7.2 = 9 (the
// TBDY 2018 spectrum). The demo's level DD2: SDS 1.44, SD1 0.525, TL 6 s.
// TA = 0.2 x 0.525 / 1.44 = 0.0729, TB = 0.3646; rows 1..5 at 0, TA, TB,
// TB + 0.05, TB + 0.10; from row 6 the period steps 0.1 (0.5646 ...) until
// row 21 passes 2.0 s (2.0646), then 0.2 s; 6 s would be passed only at
// row 41, so the table has all its 40 rows. Sa(2) = SDS = 1.44.
// A choice read from 7.1 would draw table 4 (SNIP 1991) instead.
TEST_F(ReportWindowSpectrumTwin, ThePictureDrawsTheSeismicReportsTable) {
    demo::ReplaceOptionValues(data + "/DEMO.OPS", {{7, 1, "5"}, {7, 2, "9"}});
    ASSERT_EQ(Start(), StartOutcome::Started);
    ASSERT_EQ(Options.SeismicCodeIndex(), 6);
    ASSERT_DOUBLE_EQ(Options.Value[7][1], 5);
    ASSERT_DOUBLE_EQ(Options.Value[7][2], 9);
    ReportWindow* w = OpenReportWindow();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->SPC.Visible());
    // The points the picture draws: up to the first 0 from point 2 on.
    const SpectrumCurve& c = w->SpectrumPoints;
    int n = 1;
    while (n < 100 && c.T[n + 1] != 0 && c.Sa[n + 1] != 0) ++n;
    EXPECT_EQ(n, 40);
    EXPECT_FLOAT_EQ(c.Sa[2], 1.44f);
    EXPECT_NEAR(c.T[2], 0.073, 1e-6);

    // The seismic report's table: the rows between the head and the foot.
    ReportLineList out;
    ReportSpectrum(out, SeismicReportInputsOfProject());
    std::size_t first = 0, foot = 0;
    for (std::size_t k = 0; k < out.lines.size(); ++k) {
        if (first == 0 && out.lines[k].first.rfind("   Ã", 0) == 0) first = k + 1;
        if (first != 0 && foot == 0 && out.lines[k].first.rfind("   À", 0) == 0) foot = k;
    }
    ASSERT_GT(foot, first) << out.Text();
    EXPECT_EQ(static_cast<int>(foot - first), n);
    EXPECT_EQ(out.lines[first + 1].first.substr(0, 40), "   ¡      0.07   ¡        1.440    ¡");
}

}  // namespace
}  // namespace virmon::test
