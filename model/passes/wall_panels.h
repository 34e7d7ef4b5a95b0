#pragma once
// The wall-panel steps of the member record preparation (PrepareElementRecords,
// member_preparation.h): wall shares of the storey shears, the wall height
// limit, panel-beam groups, support columns under column-less panel beams and
// the masonry classification. They run inside PrepareElementRecords; the
// entry points below are also called on their own by later work.

#include <cstdint>

namespace model {

// Gives `beam` and the wall-panel beams connected to it the group number
// `group`; when the set is a single beam or too large the number is given
// back (group is decremented) and the beams keep no group.
void GroupPanelBeams(int32_t& group, int32_t beam);

// Creates a vertical member under the middle of each lowest wall-panel beam
// that lacks a column at an end, with its node and cross axis beyond the
// model's counts (nodes from NodeCount + 11, members from ColumnTotal + 11,
// axes from XAxisCount / YAxisCount + 11); the counts do not change.
void AddPanelSupportColumns();

// Makes an axis through the middle of `beam`, perpendicular to it, at the
// next free index of AddPanelSupportColumns' counters; gives the X-axis and
// Y-axis indices (1..1000) of the crossing pair and the beam length (m).
void MidspanCrossAxis(int32_t beam, int32_t& xIndex, int32_t& yIndex, double& length);

}  // namespace model
