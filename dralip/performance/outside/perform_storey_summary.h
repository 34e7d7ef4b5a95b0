#pragma once
// The closing tables of the outside performance short report, from the
// result set of the last level read: one storey summary table per direction
// (members and column shear in each damage zone, the storey's damage), the
// building damage line, and the relative storey drift tables of the
// analyses with the largest average drifts and the elements over the limit.

#include "common/picture/perform_result_file.h"

namespace dralip::outside {

// Prints both summary tables and the building damage line; returns the
// building damage zone (0..3), the largest storey zone met.
int PrintPerformStoreySummary(const common::PerformResults& r);

// Prints the drift section; nothing when the set has no analysis.
void PrintPerformDriftTables(const common::PerformResults& r);

// The storey damage code of a zone byte ("MH", "BH", "IH", "GB" through
// the current language), "-" for a byte outside 0..3.
std::string StoreyDamageCode(int zone);

}  // namespace dralip::outside
