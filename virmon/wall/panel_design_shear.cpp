/*
 * Chooses the behaviour factor for the panel's direction and passes it, with the wall's shears and
 * the load factor table, to the engineering routine that combines them.
 */
#include "virmon/wall/panel_design_shear.h"

#include "common/helpers/materials.h"
#include "engineering/walls/panel_design_shear.h"
#include "model/project/project_model.h"
#include "model/settings/code_table.h"

namespace virmon {

double PanelDesignShear(const model::VerticalMemberRecord& wall, std::int32_t panel, std::int32_t direction) {
    if (direction != 1 && direction != 2) return 0;
    // A panel outside the beam table enters the lookup below with 0 as its own factor.
    const float own = model::Model.BeamTable.InRange(panel) ? model::Model.BeamTable[panel].BehaviourFactor : 0;
    const float R = direction == 1 ? common::MemberBehaviourFactorX(own) : common::MemberBehaviourFactorY(own);
    const auto& c = model::CodeTables;
    return engineering::PanelDesignShear(engineering::PanelShearsOf(wall, direction), R, c.LoadFactorTable,
                                         c.CodeRowCount);
}

}  // namespace virmon
