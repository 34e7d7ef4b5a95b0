#pragma once
// The clear heights of a column or wall-end column, one per plan direction
// (1: members on the axes from 2001, mainly along X; 2: members on the axes
// up to 2000), and per direction the free length of a short column: a
// column held over part of its height by beams whose tops lie at different
// levels on the two sides of its top joint, by the openings of a wall panel
// beside it, by infill walls, footings, tie beams, ground walls and ground
// slabs at its foot. One routine for the viewer's checks and the printed
// chapters.
//
// Reads the member's ".COL" record from the shared buffer
// (model::WorkBuffers.Vertical[0]) and the shared joint index; overwrites
// the beam buffers WorkBuffers.Beam[0] and Beam[1], the foundation buffer
// and the work outline. Changes no file.

#include <cstdint>

namespace engineering {

// The joint beam list holds this many beams of one member's two joints.
inline constexpr std::int32_t MaxClearHeightBeams = 100;

// infillOption: the infill wall option as the program loads it (openings
// switch times 10000 + partial-wall switch times 1000 + the least counted
// wall thickness in cm); the viewer passes the options value as read, the
// printing program with its rule that a value below 1 is 1010.
// clearHeight1, 2 (m) rounded to the mm and never below 0.6; shortLength1, 2
// (m, 0 none). False when the member's joints have more beams than the list
// holds: the clear heights are then the storey height, no short lengths,
// and the caller leaves the member out.
bool ColumnClearHeights(std::int32_t member, std::int32_t infillOption, double& clearHeight1, double& clearHeight2,
                        float& shortLength1, float& shortLength2);

// The same for the printed chapters, whose rule differs in four places:
// the slab beams at the two joints are taken like the frame beams; the
// one-fifth test of a window in an infill or ground wall weighs the window's
// height against the length of the band as it stands (band top - band
// bottom), not against a band not yet worked out; a wall-panel beam whose
// linked beam in another storey links back to it compares its storey with
// the linked beam's; and joints with more beams than the list holds give
// the heights of the beams it holds (always true).
bool PrintedColumnClearHeights(std::int32_t member, std::int32_t infillOption, double& clearHeight1, double& clearHeight2,
                               float& shortLength1, float& shortLength2);

// Every caller's combination: a short length above 0 lowers the clear height
// of its direction when that is larger.
void LowerToShortLengths(double& clearHeight1, double& clearHeight2, float shortLength1, float shortLength2);

}  // namespace engineering
