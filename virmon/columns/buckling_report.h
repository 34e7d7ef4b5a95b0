#pragma once
// The column buckling report of command 79: the column and storey
// slenderness and the storey drift check in X and in Y, drawn on the
// current result sheet from the column's and its storeys' ".PDE" records.

#include <cstdint>

namespace virmon {

// Draws the report of column `column` (its ".COL" and ".PDE" record number).
void ColumnBucklingReport(std::int32_t column);

// The largest relative increase of the end moments of the second-order
// analysis (".COL") over the first-order one (".1MC") in X (cases 9, 10, 13,
// moments Mx) and in Y (cases 11, 12, 14, moments My); both 0 without ".1MC".
void PdeltaMomentRatio(std::int32_t column, double& ratioX, double& ratioY);

}  // namespace virmon
