#pragma once
// The column shear check chapter of the high-ductility checks: for every
// column in print order the moments at its two joints, the capacity shears
// of the four senses, the shear strengths in X and Y and a mark per sense;
// short columns marked and counted; columns that act as shear walls get no
// row and set WallColumnsFound for the shear-wall chapter that follows.

#include <array>
#include <cstdint>
#include <string>

namespace dralip::joints {

// The six lines of a column's row; Printed false for a column that gets
// none (Wall true when it is left to the shear-wall chapter).
struct ColumnShearRow {
    bool Printed = false;
    bool Wall = false;
    bool Short = false;
    std::array<std::string, 6> Lines;
    double Ve[4] = {0, 0, 0, 0}, VrX = 0, VrY = 0;
    double LnX = 0, LnY = 0, hx = 0, hy = 0;
};

// The row of ColumnTable entry `column` (reads its records into the first
// buffers).
ColumnShearRow ColumnShearCheckRow(std::int32_t column);

void PrintColumnShearCheck();

}  // namespace dralip::joints
