#pragma once
// The side formwork of the continuous footings for the quantity take-offs
// of both programs: the vertical faces of every footing's stem and lower
// part, without the parts that lie inside a crossing or adjoining footing
// whose top is at least as high. Reads the continuous footing table (and,
// for the base slab's outline, the foundation records' slab thickness).

#include <cstdint>

namespace engineering {

// The corners P1..P4 (m) and the comparison level (cm) of the base slab
// (part 1), the stem (part 2) or the lower part (part 3) of continuous
// footing `index`: P1, P2 on the face at distance b (the -n side), P3, P4 on
// the face at distance a. The base slab compares by its edge thickness
// (the edge height option when set, else the slab depth of the footing's
// first span record, at least 20 when below 10). False, and nothing
// written, for an own axis of exactly 2000 or an entry out of use.
bool ContinuousFootingCorners(std::int32_t index, std::int32_t part, float& x1, float& y1, float& x2, float& y2,
                              float& x3, float& y3, float& x4, float& y4, float& top, double edgeThickness = 0);

// Adds the formwork area (m²) of the continuous footings to `total`. With
// `ownMaterialLeftOut`, footings of a material of their own add no faces
// (they still cut the faces of the others).
void FoundationQuantityGeometry(double& total, bool ownMaterialLeftOut = false);

}  // namespace engineering
