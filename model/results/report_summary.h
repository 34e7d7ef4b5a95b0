#pragma once
// The report summary the viewer's seismic report writes beside the project
// (".DRP"): the line that holds both "Csx=" and "Csy=" carries the shear
// walls' base shear ratios of X and Y in the four characters after each
// marker; the last such line counts. Both risky-building reports read it.

#include <string>

namespace model {

// False, leaving x and y as they are, when the file is missing or holds no
// line with both markers; a value text that is not a number reads as 0.
bool ReadReportSummaryShares(const std::string& path, double& x, double& y);

}  // namespace model
