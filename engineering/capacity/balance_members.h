#pragma once
// The balancing's view of a column record, a beam record and a wall panel's records, one
// reading for the viewer's capacity run and the printed capacity chapters,
// and the column lines both gather and walk through that reading.

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "engineering/capacity/capacity_balance.h"
#include "engineering/capacity/column_line_capacity.h"
#include "model/results/records.h"

namespace engineering {

// A beam: its panel link, the column and joint at its own start and at the
// end of the chain's last beam (a column beyond 1..columns read as none).
BalanceBeam BalanceBeamOf(const model::BeamRecord& head, const model::BeamRecord& chainEnd, std::int32_t columns);

// A column's joints, storey row, height, gravity values at the live-load
// share (t·m and t, projected by the section angle in radians) and
// earthquake values, from its record. A polygon column's linked record
// (null for any other column) gives the joints its sums go to and the
// values its signs, axial forces and shears come from.
void ReadBalanceColumn(const model::VerticalMemberRecord& record, const model::VerticalMemberRecord* linked, double angle,
                       double liveShare, BalanceColumn& col);

// A wall panel: its beam's end joints, its own joints, its further joints
// (whole numbers of the record's floats) and whether the beam's material is
// that of each of the beam's end columns.
BalanceWall BalanceWallOf(const model::VerticalMemberRecord& panel, const model::BeamRecord& beam, std::int32_t beamMaterial,
                          const std::function<std::int32_t(std::int32_t column)>& columnMaterial);

// The columns of plan position p that make its column line, unless another
// line has taken the position: each gives the position of its linked column
// to this line, whose own line then stays empty. owner: by position, the
// line that took it (0 none). The line's base is its column of the lowest
// storey (the first met of that storey), 0 when the line has none.
struct ColumnLineColumns {
    std::int32_t Base = 0, Lowest = 0, Highest = 0;
};
ColumnLineColumns GatherColumnLine(const BalanceMembers& m, std::int32_t p, std::span<const std::int32_t> columns,
                                   std::vector<std::int32_t>& owner);

// The columns met walking up a column line from its base column, each to the
// column above it: their storeys and own storey rows, and the first joints
// their capacities are summed at, each with its linked column's (a polygon
// column's are its linked column's joints). A chain of columns above that
// comes back on itself ends after as many columns as the building has.
void WalkColumnLine(const BalanceMembers& m, std::int32_t base, std::vector<LineStorey>& storeys, std::vector<LineJoints>& joints);

}  // namespace engineering
