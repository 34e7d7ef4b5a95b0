#pragma once
// The strong-column chapter: the storey shear carried by the columns that
// satisfy the strong-column rule, with its verdict, and per column joint and
// sense the capacities of the columns against those of the beams.

#include <cstdint>
#include <string>

namespace dralip::joints {

void PrintStrongColumnCheck();

// The four rows (+X, -X, +Y, -Y) of column `column` of the strong column
// table, before the printer-font conversion; reads the column's records.
struct StrongColumnRows {
    std::string Rows[4];
};
StrongColumnRows StrongColumnTableRows(std::int32_t column);
// The same rows of a joint worked out (its beams those of StrongColumns),
// own the column's label.
struct StrongColumnJointResult;
StrongColumnRows StrongColumnRowsOf(const StrongColumnJointResult& j, const std::string& own);

}  // namespace dralip::joints
