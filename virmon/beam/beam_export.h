#pragma once
// The top and bottom steel of every reinforced-concrete beam run, three rows
// a run (end I, middle, end J), sent to a spreadsheet file.

#include <string>

namespace office {
class Workbook;
}

namespace virmon {

// Fills the active sheet of `book`: the heading row and one block per run.
// Returns the number of rows written, the heading included.
int FillBeamRebarSheet(office::Workbook& book);

// Writes "<project>_KIRIS.xlsx" and opens it; a failed write is reported to
// the engineer. Returns the file written, empty when none.
std::string ExportBeamRebarToExcel();

}  // namespace virmon
