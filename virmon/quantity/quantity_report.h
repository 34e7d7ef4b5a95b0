#pragma once
// The quantity report ".KSF": the concrete and formwork table, the
// excavation line, the wall table, the reinforcement table and the priced
// summary, written whole from the quantity tables.

#include <string>

namespace virmon {

// The report text (lines ended by CR LF) from the filled tables, with the
// monthly charge taken over `month` months (1..12).
std::string QuantityReportText(int month);
// The wall table with its two closing empty lines; empty when no wall
// thickness class was measured.
std::string WallTableText();
// Measures the walls of the wall table and writes the report as the whole
// file <base>.KSF (a new file renamed over the old one). On failure the old
// report stays, the status bar and standard error say why, and false.
bool WriteQuantityReport();

}  // namespace virmon
