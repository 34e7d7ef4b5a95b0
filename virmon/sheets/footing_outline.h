#pragma once
// Layout of one single footing on the plan: the column it carries, the
// footing's top level written into the node and column level fields of the
// columns standing on it, and the extents of that group of columns along
// the footing's axes from the footing's reference point.

#include <cstdint>
#include <vector>

#include "engineering/foundation/footing_outline.h"

namespace virmon {

// Column: entry of the column table, or of the polygon column table for node
// kind 3; its group lists the further columns by their column table entry.
using FootingOutline = engineering::FootingOutline;

// Whether the layout also records the footing's levels in the model (the
// node and column level fields, and the size a polygon column gives a
// footing of size 0), or only measures: a drawing or check that must leave
// the model as it is (the 3D view, the punching check) measures, and takes
// the levels from FootingLevelsOf and the sizes from the layout.
enum class FootingLevels { Record, MeasureOnly };

// For entry `footing` of the single footing table. A footing whose support
// code matches no column gives Column = 0 and changes nothing. The work
// polygon is scratch afterwards.
FootingOutline BuildFootingOutline(std::int32_t footing, FootingLevels levels = FootingLevels::Record);

// The levels footing `footing` gives the columns standing on it, as the
// layout records them: for the carried node the footing's top (a steel
// column's raised foot instead), the same to whole millimetres, the carried
// column's foot level and the node's base level; for each further column of
// the layout's group, in its order, its node's top, the same to whole
// millimetres and its foot level. A drawing that only measures reads them here.
struct FootingLevelValues {
    float NodeTop = 0, NodeTopMm = 0, ColumnBase = 0, NodeBase = 0;
    struct Member {
        float NodeTop = 0, NodeTopMm = 0, ColumnBase = 0;
    };
    std::vector<Member> Group;
};
FootingLevelValues FootingLevelsOf(std::int32_t footing, const FootingOutline& layout);
// The same with the footing's height taken as `thicknessCm` (a caller that
// reads a height of 0 as its default height).
FootingLevelValues FootingLevelsOf(std::int32_t footing, const FootingOutline& layout, double thicknessCm);

}  // namespace virmon
