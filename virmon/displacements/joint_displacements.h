#pragma once
// The plan displacement of a point of a rigid diaphragm under one case of
// the displaced-shape views (the shared routine of engineering/seismic).

#include <cstdint>

#include "engineering/seismic/storey_point_displacement.h"

namespace virmon {

using engineering::seismic::WallCaseReference;
using engineering::seismic::WallCaseReferenceState;

inline float JointDisplacementX(double x, double y, std::int32_t diaphragm, std::int32_t displacementCase) {
    return engineering::seismic::StoreyPointDisplacementX(x, y, diaphragm, displacementCase);
}
inline float JointDisplacementY(double x, double y, std::int32_t diaphragm, std::int32_t displacementCase) {
    return engineering::seismic::StoreyPointDisplacementY(x, y, diaphragm, displacementCase);
}

}  // namespace virmon
