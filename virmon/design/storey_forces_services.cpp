/*
 * Takes the column's prepared wall direction, counting a number outside the table as direction 0,
 * and combines it with two model-wide values into a basement level.
 */
#include "virmon/design/storey_forces_services.h"

#include "engineering/seismic/seismic_classes.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"

namespace virmon {

double MemberDirectionFactor(std::int32_t member) {
    const auto& columns = model::PreparedMembers.Columns;
    const std::int16_t direction = columns.InRange(member) ? columns[member].WallDirection : 0;
    return engineering::MemberBasementLevel(direction, model::Model.SeismicLoadLevel, model::Model.Setting7_6);
}

}  // namespace virmon
