#pragma once
// Distances of a beam's two faces from its axis.

#include <cstdint>

namespace model {

// width (cm) and offset code (mm: 0 centred, > 0 the b face that far from
// the axis, < 0 the a face that far) give the face distances a and b in metres.
void FaceOffsets(std::int32_t width, std::int32_t code, double& a, double& b);

}  // namespace model
