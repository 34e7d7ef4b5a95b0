#pragma once
// The column tie layout that the bar design calls for the cross-tie counts
// of the member in work.

#include <cstdint>

namespace virmon {

// Works out the tie layout of column `member` at position `number` on the
// member's records in work (MemberBars), storing the cross-tie counts in its
// reinforcement record.
void ColumnCheck(std::int32_t member, std::int32_t number, std::int32_t mode);

}  // namespace virmon
