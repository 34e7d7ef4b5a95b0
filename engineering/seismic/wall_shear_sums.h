#pragma once
// The seismic shears of the shear-wall panels and columns summed per storey
// and per storey row, and the search for the storey down to which the
// basement walls form a rigid basement.
//
// Members come in as `WallShearMember`, their shears already turned into the
// global X and Y directions (TurnedShears). Storeys are 0..100 and rows
// 0..1111; an index beyond is a range error (error 9).

#include <cstdint>
#include <vector>

#include "platform/rt/table.h"

namespace engineering {

// The X and Y shears of a member from the local components of its X- and
// Y-earthquake shears (a9, b9 and a11, b11) and its plan angle θ (rad):
// Vx = a9·c − b9·s, Vy = a11·s + b11·c, with s negated when `sineSense` is 0.
// A wall panel whose |s| exceeds 0.7 and whose two shears are both negative
// takes them with the opposite sign.
struct GlobalShears {
    double Vx = 0, Vy = 0;
};

// What the viewer's and the printer's storey shear sums turn differently:
// the viewer keeps cos and sin as singles and turns every column of shape
// kind below 2 by angle / 180·π; the printer keeps doubles and turns only
// rectangular columns (kind 1), by angle / 57.295.
struct ShearTurnRules {
    bool SingleTrig = true;
    bool KindZeroTurned = true;
    double DegreesPerRadian = 57.2957795130823;
};
inline constexpr ShearTurnRules PrinterShearTurn{false, false, 57.295};

GlobalShears TurnedShears(double a9, double b9, double a11, double b11, double theta, bool panel, int sineSense,
                          const ShearTurnRules& rules = {});

// The plan angle (rad) a column's shears are turned by: its angle in degrees
// for a turned shape kind, else 0.
double ColumnShearAngle(int kind, double degrees, const ShearTurnRules& rules);

// A wall panel's angle from its axis: atan of the axis slope, negated on an
// axis of the second family (id above 2000).
double PanelShearAngle(int axis, double slope);

struct WallShearMember {
    bool Panel = false;       // a shear-wall panel, else a column
    int32_t Storey = 0;       // member number / storey divisor
    int32_t Row = 0;          // diaphragm row of the member
    int32_t SteelClass = 0;
    // The record's lower storey and the member below it are both 0: the
    // member stands on the foundation.
    bool OnFoundation = false;
    double Vx = 0, Vy = 0;    // t
    // For the basement search.
    bool ValidLink = false;   // its link upward leads on (see BasementRigiditySearch)
    bool WallColumn = false;  // a column of a wall that the search takes
    double AreaX = 0, AreaY = 0;  // a panel's wall area acting in X and in Y, m2
};

struct WallShearTotals {
    // Per storey: the shears of the panels and of the columns.
    rt::Table<double, 0, 100> WallX, WallY, ColumnX, ColumnY;
    // Per row: the shears of the panels and columns of storeys 2 and up that
    // stand on the foundation (a row's storey force less these is the shear
    // that goes on down through the storey).
    rt::Table<double, 0, 1111> RowX, RowY;
};

// Panels and columns of steel classes below 6 only.
WallShearTotals StoreyWallShearSums(const std::vector<WallShearMember>& members);

// What the basement search reads besides the members, per storey 0..N and
// per row 1..rows.
struct BasementSearchInputs {
    int32_t Storeys = 0;             // N
    int32_t TopStoreyLimit = 0;      // the highest storey counted in the building height
    std::vector<double> StoreyLevel; // m, 0..N
    std::vector<int32_t> RowStorey;  // 0..rows
    std::vector<double> RowForceX, RowForceY;    // storey forces, t
    std::vector<double> RowShapeX, RowShapeY;    // first-mode shape values
    std::vector<double> RowValidX, RowValidY;    // above 0: a row valid for the basement
    std::vector<double> RowArea;                 // floor area of ".MASS", m2
};

struct BasementSearch {
    int32_t StoreyX = 0, StoreyY = 0;  // 0 none; -1 both when the whole building is rigidly walled
    int32_t RowX = 0, RowY = 0;        // the rows of those storeys (-1 with the storeys)
    int32_t HeightX = 0, HeightY = 0;  // the effective-height limits of the search
    // Per storey: the wall shears S and the storey shears ΣFi accumulated
    // from the top (t), the wall shears of the members without a valid link
    // T, the wall areas Aw (m2) and the floor areas W (m2).
    rt::Table<double, 0, 100> WallShearX, WallShearY, StoreyShearX, StoreyShearY;
    rt::Table<double, 0, 100> FreeShearX, FreeShearY, WallAreaX, WallAreaY, FloorArea;
};

// The storey i (1 ≤ i < N, below the larger of the top-storey limit and
// N − 3 and below the effective height) whose walls carry
// m = T/ΣFi·Aw, taken while m exceeds 0.7 times the best so far, with a
// wall area above 1.2 times that of the storey above and wall shears of at
// least 0.8·ΣFi; per direction. When every storey with positive storey
// shears in both directions and a floor area has S/ΣFi ≥ 0.8 and
// Aw/W ≥ 0.012 in both directions, the whole building is rigidly walled.
BasementSearch BasementRigiditySearch(const std::vector<WallShearMember>& members, const WallShearTotals& sums,
                                      const BasementSearchInputs& in);

}  // namespace engineering
