#pragma once
// The rows of the shear-wall shear check: the two rows (X, Y) of a wall held
// as a vertical member and the one row of a wall panel, with design shear,
// capacity-design shear, shear strengths, the minimum axial force and the
// friction strength of the working joint (t, before the report's units).

#include <cstdint>
#include <string>

namespace dralip::shear_punching {

struct WallShearRow {
    std::string Label;      // 8 characters
    std::string Direction;  // 6 characters
    double Ln = 0, Bv = 1, Alpha = 1;
    double N = 0, Ve = 0, Vr = 0, Vrh = 0, Vd = 0, Vfr = 0;
    bool Failed = false;
};

struct ColumnWallRows {
    WallShearRow X, Y;
};

// The rows of column-table entry m (a column-type wall).
ColumnWallRows ColumnWallShearRows(std::int32_t m);

// The row of panel p, when it gets one; `next` takes the panel number the
// walk over panels goes on from.
bool PanelShearRow(std::int32_t p, std::int32_t& next, WallShearRow& row);

// The printed table row.
std::string WallShearRowText(const WallShearRow& row);

}  // namespace dralip::shear_punching
