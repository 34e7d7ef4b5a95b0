// The report summary that the first view of the demo project shows: the
// lines of ".DRP" with their icons and colours, the shear-wall ratio marks on
// the behaviour-factor chart, the ductility notes and the update button.
// ZOV_TEST_PICTURES=<folder> writes a picture of the window.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/gui/colors.h"
#include "platform/gui/snapshot.h"
#include "platform/rt/filesys.h"
#include "startup_fixture.h"
#include "virmon/mainwindow/main_events_state.h"
#include "virmon/report/report_window.h"
#include "virmon/seismic/report_summary.h"
#include "virmon/seismic/report_summary_view.h"

namespace virmon::test {
namespace {

class ReportSummaryOnDemo : public StartupFixture {};

int Count(const gui::Picture& p, gui::Color c, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1 && y < p.PixelHeight(); ++y)
        for (int x = x0; x < x1 && x < p.PixelWidth(); ++x)
            if (p.GetPixel(x, y) == c) ++n;
    return n;
}

TEST_F(ReportSummaryOnDemo, TheFirstViewDrawsTheSummaryLinesMarksAndChart) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    const std::vector<std::string> lines = ReadReportSummaryFile(Paths.ProjectBasePath);
    ASSERT_FALSE(lines.empty());
    ReportWindow* w = OpenReportWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->Visible());
    const gui::Picture& p = w->Surface();
    // The warning of the first line in dark red and its icon in red; the
    // lines that end in " Ok" in dark blue with the green tick.
    ASSERT_NE(lines[0].find('!'), std::string::npos) << lines[0];
    EXPECT_GT(Count(p, gui::QBColor(4), 20, 28, 300, 44), 10);
    EXPECT_GT(Count(p, gui::RGB(200, 0, 0), 0, 26, 16, 42), 5);
    EXPECT_GT(Count(p, gui::RGB(0, 160, 0), 0, 26, 16, 30 + 15 * static_cast<int>(lines.size())), 5);
    EXPECT_GT(Count(p, gui::QBColor(1), 20, 43, 400, 30 + 15 * static_cast<int>(lines.size())), 50);
    // The shear-wall base ratios of the demo (about 1.0) on the chart: both
    // marks stand at x = 35 + 250·v.
    const double v = std::min(SummaryView.WallRatios.X, SummaryView.WallRatios.Y);
    EXPECT_GT(v, 0.9);
    const int x = static_cast<int>(35 + 250 * v);
    EXPECT_GT(Count(w->SCR.Surface(), gui::QBColor(11), x - 3, 20, x + 4, 70), 2);
    // The relief of the walls holds and the reduced ratio is in force: no
    // pop-up offer, the state applied.
    EXPECT_EQ(MainEvents.WebRatioState, 2);
    if (const char* d = std::getenv("ZOV_TEST_PICTURES")) {
        EXPECT_TRUE(gui::WriteSnapshot(w, std::string(d) + "/demo_summary.png"));
    }
    // The update button writes the summary again from a new report.
    const std::string drp = Paths.ProjectBasePath + ".DRP";
    const std::string first = dir.Read("data/DEMO.DRP");
    w->Button2.OnClick();
    EXPECT_TRUE(rt::FileExists(drp));
    EXPECT_EQ(dir.Read("data/DEMO.DRP"), first);
}

}  // namespace
}  // namespace virmon::test
