#pragma once
// The shear span of a column that stands at the foot of a stack of marked
// columns (a wall-marked column: its stack flags word above 0), as the column
// strain sheet, the viewer's linear plastic-hinge report and the printed
// strain chapter take it: half the height from the column's bottom level to
// the top level the marks reach.

#include <cstdint>
#include <functional>
#include <optional>

#include "model/results/records.h"

namespace engineering {

// The ".COL" record of a column by its index; none for an index the column
// table does not hold.
using StackRecordOf = std::function<std::optional<model::VerticalMemberRecord>(std::int32_t column)>;
// The project's ".COL" record of a column, none past the column table.
std::optional<model::VerticalMemberRecord> ColumnFileStackRecord(std::int32_t column);
// The level (m) of the storey of a column by its index.
using StackLevelOf = std::function<double(std::int32_t column)>;

// From `ownLevel`, the level of the column's own storey, and its record
// `own`: while the current record has a column above, the level becomes that
// column's storey level when the current record is marked, the column above
// becomes the current record, and the walk stops after the first one without
// a mark. A chain that leaves the table or runs past StackWalkLimit links
// stops there. The span is (level − bottomLevel) / 2.
double StackShearSpan(const model::VerticalMemberRecord& own, double ownLevel, double bottomLevel,
                      const StackRecordOf& record, const StackLevelOf& level);
inline constexpr int StackWalkLimit = 100;

}  // namespace engineering
