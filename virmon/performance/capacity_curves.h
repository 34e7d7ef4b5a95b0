#pragma once
// The column capacity curves and the demand points on them: the moment
// capacity at an axial force from a 10-point curve of the column's ".CAP"
// record, the demand of the four earthquake combinations on both axes, and
// where a column end's load path meets the curve.
// The caller loads ColumnCurves.ColumnCapacityBuffer (the column's ".CAP"
// record) and the column force records first, as each routine says.
// Tests reset the state with `ColumnCurves = ColumnCurveState{}`.

#include <array>
#include <cstdint>

#include "model/results/records.h"

namespace virmon {

struct ColumnCurveState {
    model::ColumnCapacityRecord ColumnCapacityBuffer;
    // Two copies of ".COL" (or ".SWL", ".SW2") records.
    model::VerticalMemberRecord CurrentColumnRecord;
    model::VerticalMemberRecord CompanionColumnRecord;
};

extern ColumnCurveState ColumnCurves;

// Indexed [axis 1..2][pass 1..2]; index 0 unused.
using AxisPassTable = std::array<std::array<double, 3>, 3>;
// Indexed [moment case 1..4][quantity 1..3: axial force, demand moment,
// moment capacity][combination 1..4]; index 0 unused.
using DemandPointTable = std::array<std::array<std::array<double, 5>, 4>, 5>;

// The moment capacity of curve `curve` (0..2) at axial force x; outside is
// set to 1 (and yOut to 0) when x lies outside the curve, else left as it
// is. `member` is not used.
void InterpolateCurve10(std::int32_t member, std::int32_t curve, double x, double& yOut, std::int32_t& outside);

// The axial force, demand moment and capacity of the earthquake
// combinations 9..12 of ".COL" record `column`, with the governing pair of
// each axis and pass. Reads the column's records from ".COL" (file number 3)
// into CurrentColumnRecord; CompanionColumnRecord holds the column's own
// record (the gravity loads), filled by the caller.
void ColumnSeismicDemandPoints(std::int32_t column, AxisPassTable& govN, AxisPassTable& govM,
                               DemandPointTable& points);

// Where the load path of the governing end of CurrentColumnRecord, continued
// in the direction of load case 9 (direction 1, curve 1) or 11 (any other
// direction, curve = direction), meets the capacity curve. factor multiplies
// the live load. found is 1 at a crossing (nOut, mOut the point), else 0 with
// mOut 0 and nOut the gravity axial force.
void LoadPathCapacityPoint(std::int32_t member, std::int32_t direction, double factor, double& nOut, double& mOut,
                           std::int32_t& found);

}  // namespace virmon
