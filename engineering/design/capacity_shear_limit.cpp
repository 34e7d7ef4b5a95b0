/*
 * Gathers the design settings that hold for the project and joins them with one column's case
 * shears into the input of its limit shear. Globals are read only in the first function; the
 * second works from its arguments alone, so v must be filled beforehand.
 */
#include "engineering/design/capacity_shear_limit.h"

#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "model/project/project_model.h"
#include "model/settings/code_table.h"

namespace engineering {

CapacityShearLimitValues ProjectCapacityShearLimitValues(double ownFactor, double orthogonal) {
    CapacityShearLimitValues v;
    v.UltimateStrength = common::Materials.DesignMethod != 0;
    v.DeadFactor = model::CodeTables.DesignDeadFactor;
    v.LiveFactor = model::CodeTables.DesignLiveFactor;
    v.ScaleByOverstrength = common::Materials.SeismicCodeIndex >= 6;
    v.Overstrength = model::Model.Setting11_1;
    v.BehaviourX = common::MemberBehaviourFactorX(ownFactor);
    v.BehaviourY = common::MemberBehaviourFactorY(ownFactor);
    v.Orthogonal = orthogonal;
    return v;
}

LimitShearInput CapacityShearLimitInput(const model::VerticalMemberRecord& col, const CapacityShearLimitValues& v) {
    using VM = model::VerticalMemberRecord;
    LimitShearInput l;
    // Case numbers index the arrays directly, so element 0 keeps its default.
    for (int k = 1; k <= 22; ++k) {
        l.ShearX[k] = col.Get(VM::ShearX, k);
        l.ShearY[k] = col.Get(VM::ShearY, k);
    }
    l.GravityFactorG = v.UltimateStrength ? v.DeadFactor : 1.0;
    l.GravityFactorQ = v.UltimateStrength ? v.LiveFactor : 1.0;
    if (v.ScaleByOverstrength) {
        l.ScaleX = l.ScaleY = v.Overstrength;
    } else {
        // R = 8 gives a scale of 4; in the overstrength branch X and Y share one factor instead.
        l.ScaleX = v.BehaviourX / 2.0;
        l.ScaleY = v.BehaviourY / 2.0;
    }
    l.Orthogonal = v.Orthogonal;
    return l;
}

}  // namespace engineering
