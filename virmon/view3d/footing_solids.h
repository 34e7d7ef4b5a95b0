#pragma once
// The rectangle of a strip laid along an axis between two crossings, shared
// by the continuous footings and the tie beams.

#include <cstdint>

#include "virmon/view3d/solid_faces.h"

namespace virmon {

struct SpanRect {
    SolidPoint Corner[6];   // corners 1..4, 5 repeats 1 (levels 0)
    SolidPoint Start, End;  // the crossings with the start and the end axis
    double Length = 0;      // m
};

// The rectangle along axis `axis` from its crossing with `startAxis` to that
// with `endAxis`, reaching `back` cm behind the start and `forward` cm past
// the end, `lower` cm to the side of decreasing x (an X axis) or y (a Y
// axis) and `upper` cm to the other side. It runs from the start crossing
// towards the end crossing, whichever way that lies along the axis. The
// corners are also left in the work polygon (points 1..5).
SpanRect SpanRectangle(std::int32_t axis, std::int32_t startAxis, std::int32_t endAxis, double lower, double upper,
                       double back, double forward);

}  // namespace virmon
