#pragma once
// The wall height the risky-building check of a column takes: the height Hw
// (m above the base) at which the wall design moment of the column's
// position reaches zero, from the position's ".HCR" record.

#include <cstdint>

namespace engineering::risk {

// Hw of column position `position` (its number within its storey); 0 when
// ".HCR" is not open or holds no record of the position.
double RiskWallHeight(std::int32_t position);

}  // namespace engineering::risk
