#pragma once
// The design shear that bounds a column's capacity shears: the gravity
// shear of the worst gravity case plus the earthquake shears scaled (R / 2,
// or D under the 2018 codes) with a share of the other direction, and never
// below the factored gravity shear. The viewer's column shear check and the
// printed column shear chapter use it.

#include <cstdint>

#include "model/results/records.h"

namespace engineering {

struct LimitShearInput {
    double ShearX[23] = {};  // by load case 1..22
    double ShearY[23] = {};
    double GravityFactorG = 1, GravityFactorQ = 1;
    double ScaleX = 1, ScaleY = 1;   // R / 2, or D under the 2018 codes
    double Orthogonal = 0;           // 0.3 when 30 % of the other direction adds
};
void LimitShears(const LimitShearInput& in, double& limitX, double& limitY);

// The factors of the dead load and of the live-load cases in the factored
// gravity shear of the column and wall shear checks: the design's load
// factors under ultimate strength, 1 and 1 under working stresses.
struct GravityShearFactors {
    double G = 1, Q = 1;
};
GravityShearFactors GravityShearFactorsOf();

// The share of the other direction's earthquake that column `column` (a
// column table entry) takes: 0.3 when its orthogonal-share flag is set.
double ColumnOrthogonalShare(std::int32_t column);

// The limit's inputs of column `column` whose ".COL" record is `col`: its
// shears by load case, the gravity factors of the design (1 and 1 under
// working stresses), the earthquake scale (D from the 2018 codes on, else
// the behaviour factors, the member's own where it has one, over 2) and the
// column's orthogonal share.
LimitShearInput ColumnLimitShearInput(std::int32_t column, const model::VerticalMemberRecord& col);

}  // namespace engineering
