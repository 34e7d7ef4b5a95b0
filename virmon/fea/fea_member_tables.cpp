/*
 * Holds the shared FeaTables and its range-checked deflection lookup.
 */
#include "virmon/fea/fea_member_tables.h"

#include <cmath>

namespace virmon {

FeaModelTables FeaTables;

double FeaModelTables::NodeDeflection(std::int32_t node) const {
    if (node < 1 || static_cast<std::size_t>(node) > Nodes.size()) return 0;
    const FeaNodeDisplacement& d = Nodes[static_cast<std::size_t>(node - 1)];
    // Opposite signs cancel: 0.003 and -0.001 give 0.002.
    return std::abs(static_cast<double>(d.Dead) + d.Live);
}

}  // namespace virmon
