#pragma once
// How a beam enters a polygon column: the outline tested against the strip
// between the beam's two faces, the five lines along the beam that cut it,
// the side that spans the strip best, the depth along the beam and the
// width across it, and the outline or clipped measures when the strip
// takes the outline whole or cuts it.

#include <cstdint>

#include "dralip/chapters/joints/joint_shear_state.h"

namespace dralip::joints {

// For the polygon column `c` (its closed outline and OutlineArea in
// c.outlineArea) and the beam line `line` of a beam `beamWidth` cm wide on
// axis `beamAxis`: sets r.faceDistance1, r.faceDistance2 (m) and r.width
// (cm), r.D only from a chord measure, and the chapter-run values
// MeasuredDepth and ColumnWidthAcross (cm); the clipped measure replaces
// c.outlineArea. The entry face is always found: the caller's final
// adjustment takes face state 1.
void PolygonBeamFaces(JointColumn& c, const BeamLine& line, double beamWidth, std::int32_t beamAxis, FaceResult& r);

}  // namespace dralip::joints
