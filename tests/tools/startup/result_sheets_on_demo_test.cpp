// The beam design result sheet and the report window on the demo project,
// started as the program starts: pixel probes of the drawn sheet and of the
// report window's spectrum and pushover pictures.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "model/project/project_model.h"
#include "platform/gui/colors.h"
#include "startup_fixture.h"
#include "virmon/beam/beam_results.h"
#include "virmon/beam/beam_sheet_state.h"
#include "virmon/report/report_window.h"

namespace virmon::test {
namespace {

class ResultSheetsOnDemo : public StartupFixture {
protected:
    void TearDown() override {
        CloseReportWindow();
        StartupFixture::TearDown();
    }
};

TEST_F(ResultSheetsOnDemo, BeamSheetDrawsItsPanelsBodyAndLines) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    // An inner beam of the ground storey: columns at both ends, neighbours on both sides.
    std::int32_t beam = 0;
    for (std::int32_t b = 1; b <= Model.BeamCount && beam == 0; ++b)
        if (Model.BeamTable[b].V15 == 0 && BeamChainOf(b).Left > 0 && BeamChainOf(b).Right > 0) beam = b;
    ASSERT_GT(beam, 0);
    beam::BeamResults(beam, 0);
    const gui::Picture& p = window->EKR[0].Surface();
    EXPECT_EQ(MainState.CurrentMemberKind, 2);
    EXPECT_EQ(p.GetPixel(10, 460), gui::RGB(0, 27, 53));   // the table panel
    EXPECT_EQ(p.GetPixel(1040, 460), gui::RGB(0, 27, 53)); // the elevation panel
    const int body = static_cast<int>((BeamSheet.AxisX[0] + BeamSheet.AxisX[1]) / 2);
    EXPECT_EQ(p.GetPixel(body, 105), gui::QBColor(7));     // the beam between its supports
    EXPECT_EQ(p.GetPixel(static_cast<int>(BeamSheet.AxisX[0]), 115), gui::RGB(250, 95, 20));  // its column
    EXPECT_EQ(BeamSheet.SectionState, 0);
    // The reinforcement lines stand in yellow at rows 27 to 29 (x = 86 onwards).
    int yellow = 0;
    for (int y = 412; y < 460; ++y)
        for (int x = 86; x < 400; ++x)
            if (p.GetPixel(x, y) == 0x0080F9FF) ++yellow;
    EXPECT_GT(yellow, 50);
}

TEST_F(ResultSheetsOnDemo, ReportWindowDrawsTheSpectrumAndThePushover) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    ShowReportWindow({"DEMO"});
    ReportWindow* w = OpenReportWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->SPC.Visible());
    EXPECT_TRUE(w->pushscr.Visible());
    auto count = [](const gui::Picture& p, gui::Color c) {
        int n = 0;
        for (int y = 0; y < p.PixelHeight(); ++y)
            for (int x = 0; x < p.PixelWidth(); ++x)
                if (p.GetPixel(x, y) == c) ++n;
        return n;
    };
    if (const char* d = std::getenv("ZOV_TEST_PICTURES")) w->pushscr.Surface().SavePicture(std::string(d) + "/demo_push.png");
    EXPECT_GT(count(w->SPC.Surface(), 0x00B7DBFF), 200);                // the filled spectrum
    EXPECT_GT(count(w->pushscr.Surface(), gui::RGB(224, 224, 255)), 200);  // the demand spectrum
    EXPECT_GT(count(w->pushscr.Surface(), gui::RGB(255, 208, 208)), 20);   // the capacity curve
    // Enlarged: the texts of the performance point appear.
    w->PushscrClick();
    EXPECT_EQ(w->PushoverDisplayMode, 1);
    EXPECT_GT(count(w->pushscr.Surface(), gui::RGB(128, 0, 0)), 50);
    EXPECT_TRUE(w->Excell.Visible());
    if (const char* d = std::getenv("ZOV_TEST_PICTURES")) w->pushscr.Surface().SavePicture(std::string(d) + "/demo_push_large.png");
}

}  // namespace
}  // namespace virmon::test
