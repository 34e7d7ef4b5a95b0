#pragma once
// The spreadsheet copy of the quantity take-off: the bar list storey by
// storey with group subtotals and the grand total, the concrete and formwork
// of every storey, and the wall areas of every level. Written, when the
// chapter dialog's box asks for it, as "<project>_METRAJ.xlsx" beside the
// project (an earlier file replaced whole) and opened with the desktop's
// default program.

#include <string>

#include "platform/office/workbook.h"

namespace dralip::office_export {

// Fills a workbook's active sheet from the quantity chapter's state.
void FillRebarQuantitySheet(office::Workbook& book);

// The workbook's path beside the project.
std::string RebarQuantityWorkbookPath();

// Nothing unless the box is ticked; else writes and opens the workbook. A
// workbook that cannot be saved raises the save's error (the place keeps
// what it held), which fails the quantity chapter.
void ExportRebarQuantitiesToSpreadsheet();

}  // namespace dralip::office_export
