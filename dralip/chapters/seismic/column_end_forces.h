#pragma once
// A column's seismic forces turned from its local axes into the building's X
// and Y directions, with the columns chained below it added in, each column
// counted once per pass over the columns.

#include <cstdint>
#include <vector>

namespace dralip::seismic {

// The work marks of one pass over the columns, by ".COL" record (sized from
// the column records; a record outside them is never marked).
struct ColumnForceMarkState {
    std::vector<std::int32_t> Counted;     // the column's forces entered a sum
    std::vector<std::uint8_t> Reported;    // a call for the column returned its forces
    void Reset(long columns);              // all marks cleared for records 0..columns
};
extern ColumnForceMarkState ColumnForceMarks;

// Column n (".COL" record): sumX and sumY get the X and Y sums of the top and
// bottom moments of the column and of the columns chained below it (each
// column at most once per pass), bounded by the column's own bottom moment;
// ownX and ownY its seismic shears. A polygon column at a wall panel's end
// stops its chain at the first chained column of another plan node. Under
// TBDY2018 the system check option 1 takes the column's own bottom moments. A second call for the same column gives
// zeros in all four. A record outside the column records changes nothing.
void ColumnEndForcesXY(long n, double& sumX, double& sumY, double& ownX, double& ownY);

// The wall passes' form: moments and shears of column n from zero sums.
void EndColumnSeismicForces(long n, double& mx, double& my, double& vx, double& vy);

}  // namespace dralip::seismic
