#pragma once
// The quantity take-off report (".KSF", a text table framed by the report
// font's box characters) sent to a spreadsheet: one sheet row per report
// line and one cell per table field, written as ".xlsx" next to the project
// and opened with the desktop's program.

namespace virmon {

class ZovMain;

// Button 85: the table to "<project>_KSF.xlsx"; the button is disabled when
// the report has no row.
void ExportQuantitiesToSpreadsheet(ZovMain& w);

}  // namespace virmon
