#pragma once
// The punching perimeter: a closed outline (cm about the column centre, the
// point count repeating point 1), reduced to its convex hull before the
// perimeter is built; the corner test is the one both programs share.

#include "engineering/punching/perimeter_vertex.h"

namespace virmon {

using engineering::PerimeterVertexKept;

}  // namespace virmon
