#pragma once
// The run of beam segments between two supports: from any one segment, the
// walk backwards and forwards along the segments' links in ".BEA" to the
// first and last segment of the beam, with its lengths, support half widths,
// end haunches and end axes. Beam sheets, editing and the quantity take-off
// use it whenever they need a beam as a whole rather than one segment.

#include <cstdint>

namespace virmon {

// `segment` is a row of the beam table (record of ".BEA"). Out: the first and
// last segment of the run; its axis length (m, the sum of its segments'
// lengths) and clear length (m: the axis length less the parts of the end
// supports that reach into the span, or the sum of those parts when the run
// is not longer than it by more than 0.1 m); the half widths of the start and
// end supports (m, 0 without a support); the start and end haunch flags (1 or
// 0); the start axis of the first segment and the end axis of the last.
// `joinMode` 1 also joins a neighbour of another member number whose record
// number is adjacent; any other value joins only segments of one member.
// Leaves the run's last record in WorkBuffers.Beam[0] and the last
// neighbour read in WorkBuffers.Beam[1]: read a record again afterwards.
void FindBeamSpan(std::int32_t segment, std::int32_t& firstSegment, std::int32_t& lastSegment, double& axisLength,
                  double& clearLength, double& startHalfWidth, double& endHalfWidth, double& startHaunch,
                  double& endHaunch, std::int32_t& startAxis, std::int32_t& endAxis, std::int32_t joinMode);

}  // namespace virmon
