#pragma once
// The storey diaphragms chart: how the analysis storey rows (rigid
// diaphragms) stack up through the building, drawn with the report font's
// box characters from the top storey down. Rows linked through their rows
// above and below form groups; each group takes one or more chart columns.

#include <string>
#include <vector>

namespace dralip::seismic {

// The rows of the chart that the section prints, top line first, bottom
// line last (each before its cut to 105 characters); empty when a table
// limit ends the section (a row above 500, a storey above 99, more than 500
// columns).
std::vector<std::string> StoreyDiaphragmChart();

// The section: page check, title, chart.
void PrintStoreyDiaphragms();

}  // namespace dralip::seismic
