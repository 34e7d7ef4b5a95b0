#pragma once
// The strain report of the outside performance analysis: for each
// ground-motion level DD1..DD4 whose result file exists, the level's seismic
// data and the beams' and columns' strain extremes at both ends with the
// damage zone each strain reaches and the damage level the analysis found;
// then, from the last file read, the storey damage tables of the two
// directions, the building damage verdict and the relative storey drifts.
// Writes nothing back but the 12 mm that an empty polygon bar position gets.

#include <string>

namespace virmon {

class ReportLines;

// The report's lines into `out`, reading the level files base + "_DD" + n +
// ".PERF". A file that cannot be read ends the report at its level (the
// reader has shown its message; a failed analysis shows its stored error
// text). Returns the number of level files read.
int WriteExternalPerformanceReport(ReportLines& out, const std::string& basePath);

}  // namespace virmon
