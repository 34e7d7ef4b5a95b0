#pragma once
// Where a vertical element of the drift tables starts below: the storey row
// at its lower end and the level of that end, and the element's label. Elements are numbered as in
// the tables' extreme points: 1..9999 a column (its column-table index),
// above 10000 a wall panel (10000 + its beam-table index).

#include <string>

namespace virmon {

// Sets the label ("S"/"P" in the report's member letters and the element's
// name), lowerRow and lowerLevel of element e and returns true; returns false
// and leaves the row and level as they are for e <= 0, e = 10000 and a wall
// panel without a wall record (the caller keeps the row below and its
// level); such a panel still gets its label, e <= 0 and 10000 none.
bool ElementLowerEnd(int e, std::string& label, int& lowerRow, double& lowerLevel);

// The lower-end row field of column `c`'s ".COL" record as it stands (0 on
// the base, and for a column without a record).
int ColumnLowerRowField(int c);

// The vertical length of column `c` by its record (m), 0 without one.
double ColumnOwnHeight(int c);

// The relative displacements of the two end joints of element e under the
// seismic case k (1..4) in the finite-element joint results (entry k + 8,
// the frame joints taken through the finite-element joint map),
// times the displacement factor f: |ΔX| and |ΔY|. A missing first joint gives
// no drift; a wall panel on a member below with no second joint result
// neither.
struct EndDisplacements {
    double X = 0, Y = 0;
};
EndDisplacements ElementCaseDisplacements(int e, int k, double f);

}  // namespace virmon
