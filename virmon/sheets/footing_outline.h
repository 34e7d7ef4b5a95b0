#pragma once
// Layout of one single footing on the plan: the column it carries, the
// footing's top level written into the node and column level fields of the
// columns standing on it, and the extents of that group of columns along
// the footing's axes from the footing's reference point.

#include <cstdint>

#include "engineering/foundation/footing_outline.h"

namespace virmon {

// Column: entry of the column table, or of the polygon column table for node
// kind 3; its group lists the further columns by their column table entry.
using FootingOutline = engineering::FootingOutline;

// Whether the layout also records the footing's levels in the model (the
// node and column level fields, and the size a polygon column gives a
// footing of size 0), or only measures: a drawing that must leave the
// model as it is (the 3D view) measures.
enum class FootingLevels { Record, MeasureOnly };

// For entry `footing` of the single footing table. A footing whose support
// code matches no column gives Column = 0 and changes nothing. The work
// polygon is scratch afterwards.
FootingOutline BuildFootingOutline(std::int32_t footing, FootingLevels levels = FootingLevels::Record);

}  // namespace virmon
