/*
 * Multiplies a column's axial forces by its true length over its height. The form that takes a
 * position only fetches that position's plan offsets and passes them to the other.
 */
#include "dralip/chapters/foundation/inclined_columns.h"

#include <cmath>

#include "model/geometry/model_fields.h"
#include "model/project/project_model.h"

namespace dralip::foundation {

using model::VerticalMemberRecord;

void ScaleInclinedColumnForces(VerticalMemberRecord& r, double offsetXmm, double offsetYmm) {
    const double dx = offsetXmm / 1000, dy = offsetYmm / 1000;
    const float height = r.Get(VerticalMemberRecord::Height);
    // Height 0 would divide by zero below.
    if ((dx == 0 && dy == 0) || height == 0) return;
    const double h = std::fabs(static_cast<double>(height));
    // Offsets of 3000 and 0 mm with height 4 give l = 5, so each force grows by 5/4.
    const double l = std::sqrt(dx * dx + dy * dy + h * h);
    for (int k = 1; k <= 22; ++k)
        r.Set(VerticalMemberRecord::AxialForce, k, static_cast<float>(r.Get(VerticalMemberRecord::AxialForce, k) * l / h));
}

void ScaleInclinedColumnForces(VerticalMemberRecord& r, std::int32_t position) {
    // A position outside the node table leaves the record unscaled.
    if (position < 1 || position > decltype(model::Model.NodeTable)::Upper) return;
    ScaleInclinedColumnForces(r, model::sheetfields::NodeShiftX(position), model::sheetfields::NodeShiftY(position));
}

}  // namespace dralip::foundation
