/*
 * Empties the shared list of steel profile parts before the model builds the outline, so entries
 * of an earlier member cannot linger.
 */
#include "dralip/plan/member_outline.h"

#include "common/helpers/steel_profile_state.h"
#include "model/geometry/column_outline.h"

namespace dralip {

void BuildColumnOutline(std::int32_t node, std::int32_t column, double margin, std::int32_t circlePoints) {
    common::SteelProfiles.OutlinePointPart = {};
    model::BuildColumnOutline(node, column, margin, circlePoints, model::RectangleMargin::OutwardOnly);
}

}  // namespace dralip
