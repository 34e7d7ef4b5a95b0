#pragma once
// The capacity check of a column section under its six design cases (G+Q,
// G+Q+E and G-E in X and in Y): each case's resultant moment turned onto the
// section's vertical axis, the neutral axis found for the case's axial
// force, Mr against Md.

#include <cstdint>

#include "model/results/records.h"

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
// Mode 1 also writes the least ratio ("Mr/Md=") on the reinforcement edit
// window or, when that is not shown, on the column tool window.
void ColumnBiaxialCheck(std::int32_t column, std::int32_t& failures, std::int32_t mode);

// The section a mode-1 check takes: the work polygon and the column bars in
// work, as the column editor drew them, or (`columnBars` false) the bars of
// the section in work; the bars numbered above `meshBoundary` are a
// welded-mesh web's wires (ColumnMeshBoundary).
void KeepBiaxialSection(std::int32_t meshBoundary, bool columnBars = true);

// The forces of design case i (1..6) of the column whose records are
// `member` and `rebar` (t, t·m; no magnification): N and the two moments,
// the other direction's moment from the rigid-zone design moments, the
// G-E cases from the governing earthquake pair of each direction
// (SectionCapacityXY on `member`). The rigid-zone texts are left as the
// case set them.
struct DesignCaseForces {
    double N = 0, Mx = 0, My = 0;
};
struct GoverningQuakePairs {
    double NX = 0, MX = 0, NY = 0, MY = 0;
};
GoverningQuakePairs GoverningQuakePairsOf(const model::VerticalMemberRecord& member);
DesignCaseForces ColumnDesignCaseForces(int i, const model::VerticalMemberRecord& member, const model::VerticalRebarRecord& rebar,
                                        const GoverningQuakePairs& quake, float memberR);

}  // namespace virmon
