#pragma once
// The step between two beams that meet at a joint: b1 ends at the joint,
// b2 continues from it. 50 (above every caller's flush threshold) when
// either beam number is 0.

#include <cstdint>

namespace virmon {

// Difference of the top levels, cm.
double BeamTopStep(std::int32_t b1, std::int32_t b2);
// Difference of the bottom levels, cm, a haunch at the joint lowering its beam's bottom.
double BeamBottomStep(std::int32_t b1, std::int32_t b2);

}  // namespace virmon
