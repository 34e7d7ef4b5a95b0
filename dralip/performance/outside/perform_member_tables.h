#pragma once
// The member strain tables of one ground-motion level of the outside
// performance short report: per beam and per column two rows (left and
// right end, top and bottom end) with the section values of the member, the
// end's shear ratio, its four strains of the level's result file each with
// its damage code, and the end's damage zone as the outside analysis gives
// it.

#include <cstdint>
#include <string>

#include "common/picture/perform_result_file.h"
#include "engineering/performance/perform_member_ties.h"
#include "model/results/records.h"

namespace dralip::outside {

void PrintPerformMemberTables(int level, const common::PerformResults& r);

// The damage zone code of a result file's zone byte: 0 "MH", 1 "BH", 2
// "IH", any other "GB", through the current language.
std::string ResultZoneCode(int zone);

// The tie legs of the column table's two rows (shared with the viewer's
// strain report).
using engineering::PerformColumnTieLegs;

}  // namespace dralip::outside
