/*
 * Holds the shared reinforcement-option values and the small services around them. They record and
 * show the slab reminder, put the existing-rebar report over the main window's plan, and lock or
 * free the windows behind a dialog.
 */
#include "virmon/rebar_options/rebar_options_services.h"

#include "virmon/building/report_list.h"
#include "virmon/commands/command_services.h"
#include "virmon/fea/fea_window.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/rebar_options/slab_montage_dialog.h"
#include "virmon/rebar_options/existing_rebar_report.h"
#include "virmon/seismic/report_lines.h"
#include "virmon/view3d/view3d_window.h"

namespace virmon {

RebarOptionsState RebarOptions;

void ShowSlabRebarOptions(double left, double top, double height) {
    RebarOptions.Plak2DonLeft = left;
    RebarOptions.Plak2DonTop = top;
    RebarOptions.Plak2DonHeight = height;
    ++RebarOptions.Plak2DonShown;
    ShowSlabMontageReminder(left, top, height);
}

void ExistingRebarReport() {
    ++RebarOptions.ExistingRebarReportRuns;
    ReportLineList report;
    // The storey is stored before the early return, so it is set even when the report has no lines
    // or there is no main window.
    RebarOptions.FirstAddedStorey = WriteExistingRebarReport(report, RebarOptions.AssessmentPurpose).FirstAddedStorey;
    ZovMain* w = MainWindow();
    if (report.lines.empty() || w == nullptr) return;
    // Over the plan picture, at its left edge, beside the 3D view's share
    // and 5 pixels short of the surface's width.
    ShowReportBesideView(*w, report, 5);
}

// Missing windows are skipped, and the finite-element window is also left alone unless
// FeaWindowOpen is 1.
void EnableDialogOwners(bool on) {
    if (ZovMain* w = MainWindow()) w->SetEnabled(on);
    if (VIEW3D* v = View3DWindow()) v->SetEnabled(on);
    if (Fea3D* f = FeaWindowIfMade(); f && FeaWindow.FeaWindowOpen == 1) f->SetEnabled(on);
}

}  // namespace virmon
