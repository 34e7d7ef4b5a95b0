#pragma once
// Whether a wall's storey lies within the critical wall height of its plan
// position, as the column editor's section data and end zones decide it:
// the critical height from ".HCR", the wall's base from the storey it stands
// on (or its plan position's base level), both measured from the basement
// level of the wall's direction.

#include <cstdint>

#include "model/results/records.h"
#include "virmon/rebar_edit/wall_base_level.h"

namespace virmon {

// The basement level (m) for a wall direction: the X level for a wall along
// X (1), the Y level for one along Y (2), the larger of the two otherwise.
float BasementLevelForDirection(std::int32_t wallDirection);

struct WallCriticalHeight {
    bool Known = false;            // ".HCR" is open and its record was read
    double CriticalHeight = 0;     // Hcr, m above the base
    double BaseAboveBasement = 0;  // the wall's base level less the basement level, m
    bool Within() const { return Known && BaseAboveBasement < CriticalHeight; }
};

// `position` is the wall's number within its storey (the ".HCR" record),
// `member` its ".COL" record. A copy source (the ".SMX" record's source row
// and copy mark, both at least 1) lends its lower base storey.
WallCriticalHeight WallCriticalHeightOf(std::int32_t position, std::int32_t wallDirection,
                                        const model::VerticalMemberRecord& member, std::int32_t copySource = 0,
                                        std::int32_t copyMark = 0);

}  // namespace virmon
