#pragma once
// A storey row's mechanism capacity in the balanced moment chapter: the
// chapter's storey sums, storey forces and soft-storey capacities
// (BalancedMoments), the joints' beam sums (LinearCapacity.Joints) and the
// column records' storey rows and top joints, as inputs of the one storey
// mechanism routine both programs take.

#include <cstdint>
#include <span>
#include <vector>

#include "engineering/capacity/storey_mechanism.h"

namespace model {
struct VerticalMemberRecord;
}

namespace dralip::linear {

struct StoreyMechanismTables {
    engineering::StoreyRowBlocks Rows;
    std::vector<engineering::ColumnTopBeams> Columns;
};

// columns: the column records 0..their count (record 0 not read). Each
// column's Beam[0] is its top joint's code.
StoreyMechanismTables StoreyMechanismTablesOf(std::span<const model::VerticalMemberRecord> columns);

// The row over base row `base` of `block`, held at the soft storey by the
// printed table's plain compare.
engineering::StoreyMechanism PrintedStoreyRowMechanism(const StoreyMechanismTables& tables, std::int32_t block,
                                                       std::int32_t base);

}  // namespace dralip::linear
