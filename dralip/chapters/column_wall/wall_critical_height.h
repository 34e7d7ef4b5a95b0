#pragma once
// The design moment of a column acting as a shear wall at the two ends of one
// storey segment: the wall's base moment over its critical height, falling
// linearly to zero at the zero-moment height above it.

#include <array>
#include <cstdint>
#include <string>

#include "model/results/records.h"

namespace dralip::column_wall {

// Share of the base moment at height z above the base level: 1 within the
// critical height (the top end up to and including it, the bottom end below
// it), the linear fall above it up to the zero-moment height, 0 beyond.
double WallMomentShare(double z, double zeroMomentHeight, double criticalHeight, bool topEnd);

// The five texts of the column (ColumnTable entry) whose ".COL" record the
// caller has just read: the wall text, Mx at the top and bottom end, My at
// the top and bottom end (the My texts move up when there is no Mx). All
// empty without ".HCR", with the option off or without both heights.
std::array<std::string, 5> WallCriticalHeightMoments(std::int32_t column, const model::VerticalMemberRecord& record);

// The same from the critical-height record and the two end heights above the
// base level (m).
std::array<std::string, 5> WallMomentTexts(const model::WallCriticalHeightRecord& hcr, double topHeight, double bottomHeight);

}  // namespace dralip::column_wall
