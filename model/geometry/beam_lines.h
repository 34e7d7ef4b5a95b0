#pragma once
// Lines and entries of the project's beams and columns that the wall checks
// walk: a beam's centre line, the last segment of a beam, a column's node.

#include <cstdint>

#include "common/helpers/axis_geometry.h"

namespace model {

// The centre line of beam entry b: its axis moved by half the difference of
// its two face distances.
common::LineValue BeamCentreLine(std::int32_t b);

// The last segment of the beam that entry b belongs to: the entries after it
// (up to `total`) with the same member number.
std::int32_t LastBeamSegment(std::int32_t b, std::int32_t total);

// The plan node of column entry c; 0 outside the column or the node table.
std::int32_t ColumnNode(std::int32_t c);

}  // namespace model
