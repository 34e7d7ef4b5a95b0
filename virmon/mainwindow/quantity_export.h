#pragma once
// The quantity take-off report (".KSF", a text table framed by the report
// font's box characters) sent to a spreadsheet: one sheet row per report
// line and one cell per table field, written as ".xlsx" next to the project
// and opened with the desktop's program.

#include <string>

#include "platform/office/workbook.h"

namespace virmon {

class ZovMain;

// Fills the active sheet from the report lines of `path`; the number of
// rows written (0 when the file is missing or holds only frame lines).
int FillQuantitySheet(const std::string& path, office::Workbook& book);

// Button 85: the table to "<project>_KSF.xlsx"; the button is disabled when
// the report has no row.
void ExportQuantitiesToSpreadsheet(ZovMain& w);

}  // namespace virmon
