// The shear and joint check passes on the demo project with the report
// window open: its progress bar follows the members and ends full, and the
// main window's caption label names the pass.

#include <string>

#include "model/project/project_model.h"
#include "platform/gui/dialogs.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/design/check_passes.h"
#include "virmon/design/design_services.h"
#include "virmon/report/report_window.h"

namespace virmon::test {
namespace {

TEST_F(StartupFixture, ShearAndJointPassesMoveTheReportWindowsProgressBar) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    ASSERT_GT(model::Model.ColumnTotal, 2);
    ReportWindow& report = LoadedReportWindow();
    struct Case {
        const char* caption;
        void (*pass)();
    };
    const Case cases[] = {
        {"KOLONLARIN KESME DAYANIMI", [] { CheckColumnShear(0); }},
        {"KIRIS-KOLON BIRLESIM KESME KONTROLU", [] { CheckJointShear(); }},
    };
    for (const Case& c : cases) {
        report.PrgBar1.SetValue(0);
        c.pass();
        EXPECT_DOUBLE_EQ(report.PrgBar1.Value(), 1.0) << c.caption;
        EXPECT_EQ(window->SCRLabel1.Caption(), c.caption);
        EXPECT_EQ(DesignRuns.PassCaption, c.caption);
    }
    CloseReportWindow();
    // Without the report window the passes run as before.
    CheckJointShear();
    EXPECT_EQ(OpenReportWindow(), nullptr);
}

}  // namespace
}  // namespace virmon::test
