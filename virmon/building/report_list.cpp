/*
 * Places the main window's report list over the plan picture, at full width or narrowed beside the
 * 3D view, and builds the text pieces of framed tables. OpenReportList leaves the list empty for
 * its caller to fill, while ShowReportBesideView fills it from a finished report before showing
 * it. The text helpers touch no window state.
 */
#include "virmon/building/report_list.h"

#include <algorithm>

#include "common/helpers/number_text.h"
#include "platform/gui/application.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/seismic/report_lines.h"
#include "virmon/startup/startup_state.h"

namespace virmon {

void OpenReportList(ZovMain& w, bool printerButton, double width) {
    w.ZovList1.Move(w.SCR.Left() + 2, w.SCR.Top(), width > 0 ? width : w.SCR.Width(), w.SCR.Height() - 2);
    const int screen = MainState.ScreenWidthPx > 0 ? MainState.ScreenWidthPx : 1000;
    w.ZovList1.SetFontSize(screen < 1000 ? 8 : 11);
    w.ZovList1.Clear();
    if (printerButton) w.Command[5].SetEnabled(true);
    w.ZovList1.SetVisible(true);
}

double ReportListWidthBesideView(double lessPixels) {
    if (Startup.ViewAreaRatio <= 0) return 700;
    const double share = MainState.PlanWidth * Startup.ViewAreaRatio * gui::TwipsPerPixelX();
    // A plan of 1000 pixels, a ratio of 0.4 and 15 twips per pixel give a share of 6000 twips,
    // thus 400 pixels, and a width of 607.
    return MainState.PlanWidth - lessPixels - share / 15 + 7;
}

void ShowReportBesideView(ZovMain& w, const ReportLineList& report, double lessPixels) {
    w.ZovList1.Move(w.SCR.Left() + 2, w.SCR.Top(), ReportListWidthBesideView(lessPixels), w.SCR.Height());
    w.ZovList1.SetFontSize(9);
    ZovListLines list(w.ZovList1);
    list.SetCaption(report.caption);
    list.Clear();
    for (const auto& [text, colour] : report.lines) list.AddItem(text, colour);
    list.Finish();
    w.ZovList1.SetVisible(true);
}

std::string Centred(std::string_view text, int width) {
    // Width 6 and a text of 3 give one blank on the left and two on the right; a text longer than
    // the width gets none on the left.
    const int left = std::max(0, (width - static_cast<int>(text.size())) / 2);
    return common::PadRight(std::string(static_cast<std::size_t>(left), ' ') + std::string(text), width);
}

std::string FrameRule(std::string_view lead, std::initializer_list<int> widths, std::string_view left,
                      std::string_view tee, std::string_view right) {
    std::string s(lead);
    s += left;
    bool first = true;
    for (int n : widths) {
        if (!first) s += tee;
        first = false;
        s.append(static_cast<std::size_t>(n > 0 ? n : 0), '\xC4');
    }
    s += right;
    return s;
}

}  // namespace virmon
