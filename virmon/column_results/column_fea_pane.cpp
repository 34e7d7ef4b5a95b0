/*
 * Lays the finite-element picture over the right part of the column sheet and runs the
 * deformed-shape animation for columns that have a wall mesh. ShowColumnFeaPane hides the pane for
 * other columns; without a main window it does nothing.
 */
#include "virmon/column_results/column_fea_pane.h"

#include <cmath>

#include "model/results/fea_model_file.h"
#include "model/results/result_files.h"
#include "platform/gui/application.h"
#include "virmon/fea/fea_services.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/rebar_edit/column_size_window.h"
#include "virmon/toolwindows/toolwindow_services.h"
#include "virmon/view3d/member_tool_window.h"

namespace virmon::column_results {

namespace {

// A number below 1 or beyond the mesh table counts as not meshed, so an empty table hides the
// pane.
bool WallMeshed(std::int32_t column) {
    const model::FeaModelTables& t = model::FeaModel;
    return column >= 1 && static_cast<std::size_t>(column) < t.ColumnWallMesh.size() &&
           t.ColumnWallMesh[static_cast<std::size_t>(column)] != 0;
}

}  // namespace

FeaPaneRect ColumnFeaPaneRect() {
    FeaPaneRect r;
    ZovMain* w = MainWindow();
    if (!w) return r;
    const gui::PictureBox& sheet = w->EKR[0];
    r.Left = 1010;
    r.Top = std::round(w->SCR.Top());
    // Measured from the sheet's right edge: a sheet at 10 that is 1400 wide leaves a pane of 400.
    r.Width = std::round(sheet.Left() + sheet.Width() - 1010);
    r.Height = std::round(sheet.Height());
    return r;
}

void ShowColumnFeaPane(std::int32_t column) {
    ZovMain* w = MainWindow();
    if (!w) return;
    gui::PictureBox& pane = w->OglScr;
    if (!(model::ResultFiles.FeaResultsFlag > 0 && WallMeshed(column))) {
        if (pane.Visible()) pane.SetVisible(false);
        return;
    }
    // The side windows slide to the right edge out of the pane's way.
    if (ColumnSizeWindow* kold = CurrentColumnSizeWindow()) kold->LeftForm1.SetRightMoveOps(true);
    if (ToolWindows.Tool1 != 0) MemberToolWindow().LeftForm1.SetRightMoveOps(true);
    const FeaPaneRect r = ColumnFeaPaneRect();
    // A pane already shown in the right place is not moved again; only the animation below runs on
    // each call.
    if (!pane.Visible() || pane.Left() != r.Left || pane.Top() != r.Top || pane.Width() != r.Width || pane.Height() != r.Height) {
        pane.Move(r.Left, r.Top, r.Width, r.Height);
        w->FeaSlabMovie.SetVisible(true);
        pane.SetVisible(true);
        gui::DoEvents();
    }
    AnimateFeaDeformedShape();
    gui::DoEvents();
}

}  // namespace virmon::column_results
