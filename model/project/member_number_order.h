#pragma once
// The orders the tables on screen and the printed chapters list their members
// in: the columns by member number, the wall-panel records by the member
// number of their beam, both by the exchange rule (common/helpers/exchange_order.h).

#include <cstdint>
#include <vector>

namespace model {

// Column-table indices 1..ColumnTotal.
std::vector<std::int32_t> ColumnsByNumber();
// ".SWL" records 1..count; reads each record once.
std::vector<std::int32_t> PanelsByBeamNumber(std::int32_t count);

}  // namespace model
