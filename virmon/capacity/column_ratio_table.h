#pragma once
// The column rows of the capacity ratio run's first table, "COLUMNS r
// CAPACITY RATIO": for every column and each of the four seismic cases the
// design shear against the shear capacity, the axial force and stress
// ratios, the demand moment against the moment capacity, r with its three
// damage limits and the damage zone. Fills the per-storey tallies of
// CapacityRatios and stores every column's damage code.

#include <cstdint>
#include <string>

namespace virmon {

class ReportLines;

// The cells of a case row from Ve to the zone (forces and moments in the
// report's units), the member's corrosion line, the rule after a member
// (the closing rule after the last) and the drift cell of the fourth row.
std::string RatioRowValues(double Ve, double Vr, bool brittle, double N, double axial, double shear, double Md, double Mr, double r,
                           double io, double ls, double cp, int zone);
std::string RatioCorrosionLine(double corrosion, bool wallLike, double aspect);
std::string RatioMemberRule(bool last);
std::string RatioDriftCell(std::int32_t row);
// A cell of `width` characters that shows "-" at its right: a value with nothing to judge.
std::string RatioDash(int width);

// The table's title, legend and head, then one block of rows per column.
void ReportColumnCapacityRatios(ReportLines& out);
// After the column and wall rows: the closing rule when the last block left
// the table open, and the empty line.
void CloseColumnCapacityRatios(ReportLines& out);

}  // namespace virmon
