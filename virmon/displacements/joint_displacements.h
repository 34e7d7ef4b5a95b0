#pragma once
// The plan displacement of a point of a rigid diaphragm under one case of
// the displaced-shape views (the shared routine of engineering/seismic).

#include <cstdint>

#include "engineering/seismic/storey_point_displacement.h"

namespace virmon {

// The load case of the member result records and of ".DIS" that a displaced
// shape or frame-diagram case shows: the infill-wall cases 17..20 (-X, +X,
// -Y, +Y with the walls) are the analysis's wall-effect cases 18..21 (case
// 17 of the records is the first-stage Y earthquake); every other case is
// its own.
constexpr std::int32_t ResultCaseOf(std::int32_t displayCase) {
    return displayCase >= 17 && displayCase <= 20 ? displayCase + 1 : displayCase;
}

inline float JointDisplacementX(double x, double y, std::int32_t diaphragm, std::int32_t displacementCase) {
    return engineering::seismic::StoreyPointDisplacementX(x, y, diaphragm, displacementCase);
}
inline float JointDisplacementY(double x, double y, std::int32_t diaphragm, std::int32_t displacementCase) {
    return engineering::seismic::StoreyPointDisplacementY(x, y, diaphragm, displacementCase);
}

}  // namespace virmon
