/*
 * Prepares the result sheet for the column reports and hides the Tool1 and Kold windows, noting in
 * MainState which ones it hid.
 */
#include "virmon/columns/column_report_frame.h"

#include "platform/gui/colors.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/toolwindows/toolwindow_services.h"

namespace virmon {

// The colour is set only when it differs, and a null picture is passed on to the caller.
gui::Picture* ColumnReportSheet() {
    gui::Picture* p = CurrentResultPicture();
    // The reports are drawn on black (the sheet was just cleared).
    if (p && p->BackColor() != gui::QBColor(0)) p->SetBackColor(gui::QBColor(0));
    return p;
}

void HideColumnToolWindows() {
    // The flags are cleared first, so a window whose state is not 2 leaves them at 0.
    MainState.Tool1HiddenBySheet = 0;
    MainState.Tool1SheetMark = 0;
    if (ToolWindows.Tool1 == 2) {
        HideToolWindow(ToolWindowId::Tool1);
        MainState.Tool1HiddenBySheet = 1;
        MainState.Tool1SheetMark = 1;
    }
    MainState.KoldHiddenBySheet = 0;
    if (ToolWindows.Kold == 2) {
        HideToolWindow(ToolWindowId::Kold);
        MainState.KoldHiddenBySheet = 1;
    }
}

}  // namespace virmon
