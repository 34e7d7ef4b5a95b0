#pragma once
// The warning at the viewer's close that the analysis results no longer
// match the project: the project text file (".ZO4") is newer than the
// seismic results (".EAR"), or one of the two is missing.

#include <string>

namespace common {

// Compares the last-write times (to the second) of the project's ".ZO4",
// ".EAR" and ".OPS" files and shows at most one modal error message: the
// element-size text when the project text's time differs from the options
// file's, the analysis-option text when they are equal.
void WarnIfReanalysisNeeded(const std::string& projectBasePath);

}  // namespace common
