#pragma once
// The plan outline of a shear-wall panel with the columns at its two ends,
// as one closed polygon in metres in the work outline: the strip between
// the panel's faces, cut back at each end to the outline of the end column
// it meets, with the column's points between the two face crossings.

#include <cstdint>

namespace virmon {

// Panel `panel` is its beam-table number. Leaves the panel's BeamRecord in
// WorkBuffers.Beam[0] and its face lines in axis slots 905 and 906 of its
// family. An outline that would pass the work outline's 500 points, or an
// end column of more than 100 points, stops there (the column is then left
// out) with a line in ".ERR".
void BuildPanelPlanOutline(std::int32_t panel);

}  // namespace virmon
