#pragma once
// The outline and bars of a circular column in the work polygon and the
// section bar table, for the section, capacity and drawing routines.

#include <cstdint>

#include "model/results/records.h"

namespace virmon {

// 30 outline segments (31 points, the last closing) of diameter D = the
// column's first size; the record's bars (at least 4) evenly on the circle
// D/2 less the cover (options 12.1), with the record's bar diameter, through
// the printer's routine (engineering::CircleOutlineAndBars); bar entry n + 1
// repeats the first bar.
void CircleSectionPoints(std::int32_t column, const model::VerticalRebarRecord& rebar);

}  // namespace virmon
