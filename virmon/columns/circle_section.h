#pragma once
// The outline and bars of a circular column in the work polygon and the
// section bar table, for the section, capacity and drawing routines.

#include <cstdint>

#include "model/results/records.h"

namespace virmon {

// 30 outline segments (31 points, the last closing) of diameter D = the
// column's first size; the record's bars (at least 4) evenly on the circle
// D/2 less the cover, with the record's bar diameter.
void CircleSectionPoints(std::int32_t column, const model::VerticalRebarRecord& rebar);

}  // namespace virmon
