#pragma once
// The pushover capacity curves of both directions in spectral form, step by
// step (Sd in mm, Sa as a fraction of g), written to a new spreadsheet next
// to the project and opened with the desktop's program for it.

#include <string>

#include "platform/office/workbook.h"

namespace virmon {

// Fills the first sheet of `book` with the heading cells and the rows of
// the X and the Y direction from the seismic results.
void FillSaSdSheet(office::Workbook& book);

// Writes "<base>_SaSd.xlsx" and opens it; "" when it could not be written.
std::string ExportSaSd(const std::string& basePath);

}  // namespace virmon
