#pragma once
// The axial forces of an inclined column, whose top stands offset in plan
// from its bottom, scaled from its vertical length to its true length.

#include <cstdint>

#include "model/results/records.h"

namespace dralip::foundation {

// The offsets are those of the column's position (mm); a vertical column or
// a record of height 0 is left as it is.
void ScaleInclinedColumnForces(model::VerticalMemberRecord& record, double offsetXmm, double offsetYmm);

// The same for the column standing on column position `position`.
void ScaleInclinedColumnForces(model::VerticalMemberRecord& record, std::int32_t position);

}  // namespace dralip::foundation
