// The seismic report's pushover section and the performance headings show
// the same spectral demand: the section's Sd and Sa lines come from the
// building's performance point of the direction, as the headings' do.

#include <gtest/gtest.h>

#include <string>

#include "common/helpers/number_text.h"
#include "platform/gui/dialogs.h"
#include "startup_fixture.h"
#include "virmon/risk/performance_point.h"
#include "virmon/seismic/pushover_report.h"
#include "virmon/seismic/report_lines.h"

namespace virmon::test {
namespace {

class PushoverDemandOnDemo : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.nonlinear = true;
        s.pushoverPoint = true;
        return s;
    }
    gui::DialogResponder responder;
};

TEST_F(PushoverDemandOnDemo, TheSectionShowsTheHeadingsDemand) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    const PushoverReportInputs in = PushoverReportInputsOfProject();
    ASSERT_TRUE(in.Demand);
    ReportLineList out;
    AnalyticalPerformanceLevelReport(out, in);
    ASSERT_GE(out.lines.size(), 3u);
    for (int d = 1; d <= 2; ++d) {
        double sa = 0, sd = 0;
        SpectralDisplacementDemand(d, sa, sd);
        ASSERT_GT(sd, 0) << d;
        double rsa = 0, rsd = 0;
        in.Demand(d, rsa, rsd);
        EXPECT_DOUBLE_EQ(rsd, sd) << d;
        EXPECT_DOUBLE_EQ(rsa, sa) << d;
        // The line after the code line, one per direction.
        const std::string& line = out.lines[static_cast<std::size_t>(d)].first;
        EXPECT_NE(line.find(": Sd=" + common::FormatNum(100 * sd, "###0.000") + "cm"), std::string::npos) << line;
        const int mark = d == 1 ? in.MarkX : in.MarkY;
        if (mark > 0) {
            EXPECT_NE(line.find(", Sa=" + common::FormatNum(sa / 9.81, "#0.0##") + "g"), std::string::npos) << line;
        }
    }
}

}  // namespace
}  // namespace virmon::test
