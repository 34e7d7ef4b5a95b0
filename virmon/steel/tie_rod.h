#pragma once
// A tie rod between two purlins of a cover: a round bar of 12 mm with a
// hexagon nut at each end, drawn into the open display list.

#include "common/helpers/vec_types.h"

namespace virmon {

// The rod from P to Q (model metres, z up); `across` is the unit direction
// across the purlins, normal to the webs the rod passes through, and
// `webMm` the web thickness of the purlin (mm), which the nut at Q stands
// off. A rod nearly square to the webs (|across . unit(P - Q)| of at least
// 0.9) is straight and overruns P by 0.03 and Q by 0.04; an oblique one
// gets bent ends, 0.03 along -across at P and 0.04 along +across at Q,
// with its nuts on them. Leaves a line width of 1.
void DrawTieRod(const common::Vec3& P, const common::Vec3& Q, const common::Vec3& across, double webMm);

}  // namespace virmon
