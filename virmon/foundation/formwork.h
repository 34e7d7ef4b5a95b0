#pragma once
// The side formwork of the continuous footings for the quantity take-off:
// the vertical faces of every footing's stem and lower part, without the
// parts that lie inside a crossing or adjoining footing whose top is at
// least as high. Reads the continuous footing table only.

#include <cstdint>

namespace virmon {

// The corners P1..P4 (m) and the top level (cm) of the stem (part 2) or
// the lower part (part 3) of continuous footing `index`: P1, P2 on the face
// at distance b (the -n side), P3, P4 on the face at distance a. False, and
// nothing written, for an own axis of exactly 2000 or an entry out of use.
bool ContinuousFootingCorners(std::int32_t index, std::int32_t part, float& x1, float& y1, float& x2, float& y2,
                              float& x3, float& y3, float& x4, float& y4, float& top);

// Adds the formwork area (m²) of the continuous footings to `total`.
void FoundationQuantityGeometry(double& total);

}  // namespace virmon
