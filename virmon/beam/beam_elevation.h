#pragma once
// Geometry of the beam sheet's elevation: where the member, its supports and
// its haunches stand on the result picture (pixels, x to the right).

#include <cstdint>
#include <vector>

#include "model/results/records.h"
#include "platform/gui/picture_region.h"

namespace virmon {

struct BeamElevation {
    double X0 = 0, XR = 0;         // left and right edge of the drawing
    double Length = 0;             // axis length, m (0.5 for a zero length)
    double Scale = 0;              // pixels per metre
    double AxisI = 0, AxisJ = 0;   // the two axes
    double FaceI = 0, FaceJ = 0;   // the two support faces
    double DropL = 0, DropR = 0;   // haunch (support drop) depth of each end
    double WidthL = 0, WidthR = 0; // haunch length of each end, cm
    double HaunchL = 0, HaunchR = 0;  // where each haunch ends
};

// The elevation of `member` from its beam-table entry and ".BEA" record.
BeamElevation BeamElevationOf(std::int32_t member, const model::BeamRecord& b);

// The member's outline polygon (closed: the last point is the first).
std::vector<gui::PointApi> BeamOutline(const BeamElevation& g, bool slabStrip);

}  // namespace virmon
