#pragma once
// The edge measurements of a floor slab against its neighbours, shared with
// the printing program (engineering/design/slab_edge_geometry.h).

#include "engineering/design/slab_edge_geometry.h"

namespace virmon {

using engineering::AddNeighbourEdgeValues;
using engineering::SharedEdgeLength;
using engineering::SideLengthSums;
using engineering::SlabSpansBetweenSides;
using engineering::StepAcrossSide;

}  // namespace virmon
