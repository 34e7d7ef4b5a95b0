#pragma once
// The member element and node tables of the finite-element model as the
// beam deflection check reads them. They stay empty until the finite-element
// model file is read; a check that finds them empty keeps its own values.
// Tests fill or reset them with `FeaTables = FeaModelTables{}`.

#include <cstdint>
#include <unordered_map>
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
    // Positions in Members of the elements of each beam, in table order, by
    // BeamKey of the element kind and the number of the beam-table entry
    // they belong to. Filled while a design run checks its beam lines
    // (FeaBeamElementIndex), Indexed then set; otherwise empty.
    std::unordered_map<std::int64_t, std::vector<std::uint32_t>> ElementsByBeam;
    bool Indexed = false;

    // |dead + live| of node n; 0 for a node outside the table.
    double NodeDeflection(std::int32_t node) const;

    static std::int64_t BeamKey(std::int16_t kind, std::int32_t number) {
        return static_cast<std::int64_t>(kind) * 0x100000000LL + static_cast<std::uint32_t>(number);
    }
};

extern FeaModelTables FeaTables;

}  // namespace virmon
