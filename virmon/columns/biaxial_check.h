#pragma once
// The capacity check of a column section under its six design cases (G+Q,
// G+Q+E and G-E in X and in Y): each case's resultant moment turned onto the
// section's vertical axis, the neutral axis found for the case's axial
// force, Mr against Md.

#include <cstdint>

namespace virmon {

struct BiaxialCheckState {
    double LeastRatio = 1000;   // the least Mr / Md of the last check
    double ShownRatio = 1000;   // as LeastRatio (every case and sense)
    double LastCapacity = 0;    // t·m
    double Fcd = 0, Fyd = 0;
    double ColumnOnBeamFactor = 1;
    double SectionArea = 0;
};

extern BiaxialCheckState BiaxialCheck;

// Checks column `column` (column table index); `failures` gets bit 2^i for
// each case i (1..6) whose design moment exceeds the capacity. Mode 0 reads
// the column's records into the design run's buffers (MemberBars) and builds
// the section; mode 1 takes the records in those buffers and the section
// left by the last mode-0 call.
void ColumnBiaxialCheck(std::int32_t column, std::int32_t& failures, std::int32_t mode);

}  // namespace virmon
