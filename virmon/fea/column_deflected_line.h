#pragma once
// The deformed shape of a column member of the finite-element model as 11
// points from end I to end J: a cubic in X and in Y through the end
// displacements and rotations of the shown load case (rotations weighted by
// the shown mode, damped where the magnified mid-length value exceeds 0.2).

#include <array>
#include <cstdint>

namespace virmon {

struct FeaPoint {
    float X = 0, Y = 0, Z = 0;
};

// `member` a FeaMember record (kind 2), `k` the displacement magnification.
void ColumnDeflectedLine(std::int32_t member, float k, std::array<FeaPoint, 11>& points);

}  // namespace virmon
