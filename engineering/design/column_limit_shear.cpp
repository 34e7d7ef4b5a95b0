/*
 * Collects a column's shears, factors and scales into one input and reduces it to a bounding shear
 * for each direction. LimitShears depends on its argument alone, while the functions that fill the
 * input read the global materials, code tables and project model, so these must be loaded first.
 */
#include "engineering/design/column_limit_shear.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "model/project/project_model.h"
#include "model/settings/code_table.h"

namespace engineering {

void LimitShears(const LimitShearInput& in, double& limitX, double& limitY) {
    const auto& X = in.ShearX;
    const auto& Y = in.ShearY;
    double gX = 0, gY = 0, fX = 0, fY = 0;
    // Each live-load case is paired with the dead load on its own, and the worst pair is kept,
    // unfactored in g and factored in f.
    for (int i = 2; i <= 6; ++i) {
        gX = std::max(gX, std::fabs(X[1] + X[i]));
        gY = std::max(gY, std::fabs(Y[1] + Y[i]));
        fX = std::max(fX, std::fabs(in.GravityFactorG * X[1] + in.GravityFactorQ * X[i]));
        fY = std::max(fY, std::fabs(in.GravityFactorG * Y[1] + in.GravityFactorQ * Y[i]));
    }
    const double rX = in.ScaleX, rY = in.ScaleY, c = in.Orthogonal;
    limitX = limitY = 0;
    for (int i = 9; i <= 10; ++i)
        for (int j = 11; j <= 12; ++j) {
            // Either case of a pair may lead at full scale while the other adds its share. X[9] =
            // 10, Y[11] = 8, scales of 2, c = 0.3 and gX = 5 give 20 + 5 + 4.8 = 29.8.
            limitX = std::max({limitX, std::fabs(X[i]) * rX + gX + rY * c * std::fabs(Y[j]),
                               std::fabs(X[j]) * rY + gX + rX * c * std::fabs(Y[i])});
            limitY = std::max({limitY, std::fabs(Y[j]) * rY + gY + rX * c * std::fabs(X[i]),
                               std::fabs(Y[i]) * rX + gY + rY * c * std::fabs(X[j])});
        }
    limitX = std::max(limitX, fX);
    limitY = std::max(limitY, fY);
}

GravityShearFactors GravityShearFactorsOf() {
    GravityShearFactors f;
    if (common::Materials.DesignMethod != 0) {
        f.G = model::CodeTables.DesignDeadFactor;
        f.Q = model::CodeTables.DesignLiveFactor;
    }
    return f;
}

double ColumnOrthogonalShare(std::int32_t column) {
    const auto& table = model::Model.ColumnTable;
    // The range test must come first, as it guards the table access; a column outside the table
    // gets no share.
    return decltype(model::Model.ColumnTable)::InRange(column) && table[column].OrthogonalFlag != 0 ? 0.3 : 0.0;
}

LimitShearInput ColumnLimitShearInput(std::int32_t column, const model::VerticalMemberRecord& col) {
    using VM = model::VerticalMemberRecord;
    LimitShearInput l;
    for (int k = 1; k <= 22; ++k) {
        l.ShearX[k] = col.Get(VM::ShearX, k);
        l.ShearY[k] = col.Get(VM::ShearY, k);
    }
    const auto& mat = common::Materials;
    const GravityShearFactors gravity = GravityShearFactorsOf();
    l.GravityFactorG = gravity.G;
    l.GravityFactorQ = gravity.Q;
    if (mat.SeismicCodeIndex >= 6) {
        l.ScaleX = l.ScaleY = model::Model.Setting11_1;
    } else {
        // Outside the table the member's own factor is passed as 0.
        const double own = decltype(model::Model.ColumnTable)::InRange(column) ? model::Model.ColumnTable[column].BehaviourFactor : 0;
        l.ScaleX = common::MemberBehaviourFactorX(own) / 2.0;
        l.ScaleY = common::MemberBehaviourFactorY(own) / 2.0;
    }
    l.Orthogonal = ColumnOrthogonalShare(column);
    return l;
}

}  // namespace engineering
