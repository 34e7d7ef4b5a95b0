#pragma once
// The existing column capacity chapter of the existing-member report: a
// legend, then per ticked storey the table of its existing columns and the
// storey's capacity table.

#include <cstdint>
#include <string>

#include "dralip/retrofit/retrofit_capacity_services.h"

namespace dralip::retrofit {

// Its entry in the chapter index.
inline constexpr int ExistingColumnCapacityChapter = 22;

void PrintExistingColumnCapacity();

// The storey's capacity table of the existing columns, with its check.
void PrintStoreyColumnCapacity(std::int32_t storey);

// The governing combination of a capacity table: the largest |Md / Mr|
// (10 where Mr is not above 0), the earlier one on a tie, 1 when all are 0.
int GoverningCombination(const ColumnCapacityTable& t);
// numerator / divisor (its magnitude when asked): 0 for a numerator of 0,
// 100 for a divisor of 0.
double GuardedRatio(double numerator, double divisor, bool magnitude);
// The explanation cell: the raised flags N and Mr with " INCREASE", or the
// satisfied mark.
std::string CapacityExplanation(double axialRatio, double ratioX, double ratioY);

}  // namespace dralip::retrofit
