#pragma once
// Routines of the column results that the column routines here call, until
// the column results are built: the least that the callers need.

#include <cstdint>

#include "model/results/records.h"

namespace virmon {

// The rectangle of column `column` (first size along x, centred on the
// origin, closed, 5 points) in the work polygon and its bars in the section
// bar table: the record's end bars on the two faces across y, its web bars
// on the two faces across x, at the cover.
void ColumnSectionCapacity(std::int32_t column, const model::VerticalRebarRecord& rebar);

}  // namespace virmon
