#pragma once
// The clear heights a column or wall panel's shear checks use: the shared
// routine (engineering/joints/column_clear_heights.h) with the viewer's
// error line for a member whose joints hold more beams than the list.

#include <cstdint>

#include "engineering/joints/column_clear_heights.h"

namespace virmon {

using engineering::LowerToShortLengths;
using engineering::MaxClearHeightBeams;

// As engineering::ColumnClearHeights; when it returns false a line in
// ".ERR" names the member, which the caller leaves out.
bool MemberClearHeights(std::int32_t member, double& clearHeight1, double& clearHeight2, float& shortLength1,
                        float& shortLength2);

}  // namespace virmon
