#pragma once
// The elastic deflection estimate of a floor slab that the slab chapters
// print when the slab's result record holds none: the slab as two crossing
// strips of unit width on its two spans, each with a support case from its
// edges and its neighbours, the direction of the larger deflection to span
// ratio governing; the limit is the governing span over 360.

#include <cstdint>

#include "model/results/records.h"

namespace dralip::layout {

// E (kgf/cm²) of a concrete strength fck (kgf/cm²) by the concrete code,
// rounded to the nearest multiple of 500 (a half to the even multiple).
double SlabModulus(double fck, int concreteCode);

// The support case of a strip from its two edges (neighbour slab, edge beam).
int StripSupportCase(int neighbour1, std::int32_t beam1, int neighbour2, std::int32_t beam2);

// The case a strip takes when the neighbour across its first (second) edge
// is free on that edge: 0 becomes 1 (2), 1 and 2 become 5.
int FreeNeighbourCase(int supportCase, bool firstEdge);

// The deflection factor of a support case.
double StripCaseFactor(int supportCase);

// The second moment of area per metre width (m⁴/m) of a slab t cm thick,
// solid or ribbed (rib width bw and spacing s in cm, the topping in the last
// two digits of toppingCode).
double SlabInertia(double t, double bw, double s, int toppingCode);

// The centroid depth (m, single precision) of the last ribbed section.
extern float SlabCentroid;

// Deflection and limit (mm) of SlabTable entry `slab`, `own` its result
// record as read. False, with both 0, when its section gives no stiffness.
bool SlabDeflectionEstimate(std::int32_t slab, const model::SlabResultRecord& own, double& deflection, double& limit);

}  // namespace dralip::layout
