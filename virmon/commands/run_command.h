#pragma once
// The command switch: every command button of the main window calls
// RunCommand with its index (0..94). The preamble closes what the last
// command left open; the row of the index then arranges the window and calls
// the routine that draws the sheet, opens the tool window or starts the
// other program.

#include <QImage>

#include <cstdint>

#include "common/controls/left_form.h"

namespace virmon {

class ZovMain;

void RunCommand(int16_t index);

// The rows, by group (the preamble has run; `w` is the main window).
void RunGeneralRow(ZovMain& w, int16_t index);   // 0..18 and 40
void RunMemberRow(ZovMain& w, int16_t index);    // 19..38
void RunBuildingRow(ZovMain& w, int16_t index);  // 39..68
void RunSheetRow(ZovMain& w, int16_t index);     // 59, 69..94

// Opening a result sheet on picture k (1 or 2) with member frame m hidden:
// laid over the general result picture, or, with `overPlan`, over the plan
// picture. What the row draws next goes on that sheet.
void OpenResultSheet(ZovMain& w, int k, int m, bool overPlan = false);

// The whole image of a sheet wider than the plan area ("BackUp"), which the
// page-move command 84 shows in parts.
struct WideSheetStore {
    QImage BackUp;
};
extern WideSheetStore WideSheet;

// After a sheet routine drew a sheet of SheetWidthPx pixels on the current
// result picture: when the plan area is narrower and the seismic option
// code is positive, the sheet is kept whole, the picture cut back to the
// width of EKR(0) and the page-move button enabled.
void KeepWideSheet(ZovMain& w);

// A tool window parked at the right screen edge by its caption strip slides
// in and stays pinned; one that is not parked is left alone.
void BringParkedWindowOut(common::LeftForm& strip);

}  // namespace virmon
