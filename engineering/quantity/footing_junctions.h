#pragma once
// The concrete (and the web faces) counted twice where continuous footings
// meet at a node: each joining footing is measured against the node's
// principal footing (the one met with most spans), never against the
// others. The viewer's take-off and the printed quantity chapter take off
// the same deduction with this one routine.

#include <cstdint>

namespace engineering {

struct FootingJunctionRules {
    // A footing of its own material, left out of the quantities while the
    // project's option bit of value 1 is set, counts at no node.
    bool OwnMaterialLeftOut = true;
};

struct FootingJunctionDeduction {
    double Concrete = 0;  // m³
    double Formwork = 0;  // m², the junction faces
};

// Over the foundation records 1..recordCount; `edgeOption` the edge
// thickness option (cm, 0 for the footing's own slab depth).
FootingJunctionDeduction FootingJunctionDeductions(std::int32_t recordCount, double edgeOption,
                                                   const FootingJunctionRules& rules);

}  // namespace engineering
