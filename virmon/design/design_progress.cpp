// The progress display of the design run on the main window.

#include "virmon/design/design_progress.h"

#include "platform/gui/application.h"
#include "platform/gui/desktop.h"
#include "platform/rt/clock.h"
#include "virmon/design/design_services.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/report/report_window.h"
#include "virmon/slab/options_reload.h"
#include "virmon/view3d/view3d_window.h"

namespace virmon {

namespace {

bool View3DHidden = false;  // the run hid an open 3D view
double LastEventsAt = 0;     // when the progress display last handled events

void SetPanel(ZovMain& w, int panel, const std::string& text) {
    if (w.StatusBar1.PanelCount() >= panel) w.StatusBar1.Panels(panel).SetText(text);
}

void ShowLabels(bool shown) {
    ZovMain* w = MainWindow();
    if (!w) return;
    w->Label1.SetVisible(shown);
    w->SCRLabel1.SetVisible(shown);
}

}  // namespace

void BeginDesignProgress() {
    View3DHidden = false;
    if (VIEW3D* v = View3DWindow(); v && v->Visible()) {
        v->Hide();
        View3DHidden = true;
    }
    gui::SetScreenMousePointer(gui::vbArrowHourglass);
    ZovMain* w = MainWindow();
    if (!w) return;
    w->Label1.Move(40, 30);
    w->SCRLabel1.Move(40, 50);
    ShowLabels(true);
    SetPanel(*w, 6, "YAPI DONATI DUZENLEME");
}

void SetPassCaption(const std::string& caption) {
    DesignRuns.PassCaption = caption;
    if (ZovMain* w = MainWindow()) {
        w->SCRLabel1.SetCaption(caption);
        w->SCRLabel1.Refresh();
    }
}

void PauseDesignProgress(bool paused) {
    ShowLabels(!paused);
    gui::SetScreenMousePointer(paused ? gui::vbDefault : gui::vbArrowHourglass);
}

void ShowReportProgress(std::int32_t i, std::int32_t n) {
    ReportWindow* report = OpenReportWindow();
    if (!report || n <= 0) return;
    // Events are handled at most a hundred times a second, and at the last
    // member: a run of many thousand members spends its time designing. The
    // bar is moved when the screen can show it, so it is not drawn again for
    // every member in between.
    const double now = rt::CoarseMonotonicSeconds();
    if (i < n && now - LastEventsAt < 0.01 && now >= LastEventsAt) return;
    LastEventsAt = now;
    report->PrgBar1.SetValue(static_cast<double>(i) / n);
    gui::DoEvents();
}

void EndDesignProgress() {
    ShowLabels(false);
    if (ZovMain* w = MainWindow()) {
        if (!OptionsSnapshot.DesignCodeCaption.empty()) SetPanel(*w, 5, OptionsSnapshot.DesignCodeCaption);
        SetPanel(*w, 6, "");
    }
    gui::SetScreenMousePointer(gui::vbDefault);
    if (VIEW3D* v = View3DWindow(); v && View3DHidden) v->Show();
    View3DHidden = false;
}

}  // namespace virmon
