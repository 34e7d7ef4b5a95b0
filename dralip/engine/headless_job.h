#pragma once
// A print job without a window: the dialog's default choices on one tab,
// to the file named (".pdf" through the printer object, ".PRN" text,
// ".GPR" graphic pages with the chapter index ".IDX" beside it). An existing
// file is replaced.

#include <string>

namespace dralip {

// Runs the job; false with `message` set when it could not be run, stopped
// on a failure of its output, or printed nothing (no file written).
bool RunHeadlessJob(const std::string& path, int tab, std::string& message);

// The same job to the PDF file the printer object writes now, through the
// page output it has (the benchmarks and tests set a direct one beside the
// program's own, which draws the pages on a thread of their own).
bool RunHeadlessPdfJob(int tab, std::string& message);

}  // namespace dralip
