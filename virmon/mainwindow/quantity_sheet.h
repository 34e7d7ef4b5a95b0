#pragma once
// The quantity take-off report (".KSF", a text table framed by the report
// font's box characters) read into a spreadsheet: one row per report line,
// one cell per table field. Window-free, so that its fuzz target links it.

#include <string>

#include "platform/office/workbook.h"

namespace virmon {

// Fills the active sheet from the report lines of `path`; the number of
// rows written (0 when the file is missing or holds only frame lines).
// Every cell takes its text as a value or as text, never as a formula.
int FillQuantitySheet(const std::string& path, office::Workbook& book);

}  // namespace virmon
