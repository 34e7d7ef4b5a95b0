#pragma once
// The member element and node tables of the finite-element model as the
// beam deflection check reads them. They stay empty until the finite-element
// model file is read; a check that finds them empty keeps its own values.
// Tests fill or reset them with `FeaTables = FeaModelTables{}`.

#include <cstdint>
#include <vector>

namespace virmon {

struct FeaMemberElement {
    std::int16_t Kind = 0;       // 1 a beam element, 7 a slab-beam element
    std::int16_t BeamIndex = 0;  // the beam-table entry it belongs to
    std::int32_t Node1 = 0, Node2 = 0;
    std::int16_t Flags = 0;      // 1 starts its beam line, 2 ends it
};

// Vertical displacement of a node under the dead and the live load case, m.
struct FeaNodeDisplacement {
    float Dead = 0, Live = 0;
};

struct FeaModelTables {
    std::vector<FeaMemberElement> Members;   // element n at [n - 1]
    std::vector<FeaNodeDisplacement> Nodes;  // node n at [n - 1]

    // |dead + live| of node n; 0 for a node outside the table.
    double NodeDeflection(std::int32_t node) const;
};

extern FeaModelTables FeaTables;

}  // namespace virmon
