#pragma once
// What the retrofit chapters use of the section capacity chapters: the
// capacity tables of an existing column.

#include "dralip/chapters/capacity/strong_column_ratio_existing.h"

namespace dralip::retrofit {

using capacity::ColumnCapacityTable;
using capacity::StrongColumnRatioExisting;

}  // namespace dralip::retrofit
