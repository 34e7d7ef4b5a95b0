/*
 * Works out the axial force a column must be sized for from its load-case forces, as the larger of
 * a factored gravity demand and, when switched on, a seismic one. Only the rules function reads
 * project globals; the demand follows from its arguments alone.
 */
#include "engineering/design/column_axial_demand.h"

#include <algorithm>
#include <cmath>

#include "model/project/project_model.h"
#include "model/settings/code_table.h"

namespace engineering {

ColumnAxialDemandRules ColumnAxialDemandRulesFromProject() {
    ColumnAxialDemandRules r;
    r.DeadFactor = model::CodeTables.DesignDeadFactor;
    r.LiveFactor = model::CodeTables.DesignLiveFactor;
    r.VerticalSeismicOption = model::Model.Setting10_9;
    r.Sds = model::GroundMotionSpectraOf(model::Model).Sds[2];
    return r;
}

ColumnAxialDemand ColumnAxialDemandOf(const model::VerticalMemberRecord& rec, double liveReduction, bool wallLike,
                                      const ColumnAxialDemandRules& rules) {
    using VM = model::VerticalMemberRecord;
    ColumnAxialDemand d;
    const double G = rec.Get(VM::AxialForce, 1), Q = rec.Get(VM::AxialForce, 2);
    d.Nd1 = rules.LiveFactor * liveReduction * Q + rules.DeadFactor * G;
    double lateral = 0;
    // Takes the largest magnitude, so the sign of an earthquake case does not matter.
    for (int k = 9; k <= 12; ++k) lateral = std::max(lateral, std::fabs(static_cast<double>(rec.Get(VM::AxialForce, k))));
    d.Nd2 = lateral + liveReduction * Q + G;
    if (rules.VerticalSeismicOption == 1) d.Nd2 += 0.3 * (2.0 / 3.0 * rules.Sds * G);
    if (rules.VerticalSeismicOption == 2) d.Nd2 += 0.3 * rec.Get(VM::AxialForce, 20);
    d.Limit = rules.ReducedLimit ? (wallLike ? 0.35 : 0.4) : 0.5;
    d.Required = d.Nd1 / 0.6;
    // Nd1 = 204 asks for 340; Nd2 = 200 at a limit of 0.4 asks for 500 and governs.
    if (rules.AxialCheck && d.Nd2 / d.Limit > d.Required) d.Required = d.Nd2 / d.Limit;
    return d;
}

}  // namespace engineering
