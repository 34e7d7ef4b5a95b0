#pragma once
// A rectangle of a given size placed at a column and expressed along the
// axes of a single footing, as the viewer lays footings out.

#include <cstdint>

#include "engineering/foundation/footing_outline.h"

namespace virmon {

using FootingPlacement = engineering::FootingPlacement;

// See engineering::AlignedFootingRectangle; zero extents when the rectangle
// is wider than 1000 cm.
inline FootingPlacement AlignedFootingRectangle(std::int32_t footing, std::int32_t column, std::int32_t node,
                                                std::int32_t alignX, std::int32_t alignY, double& sizeX,
                                                double& sizeY) {
    return engineering::AlignedFootingRectangle(engineering::ViewerFootingOutlineRules, footing, column, node, alignX,
                                                alignY, sizeX, sizeY);
}

}  // namespace virmon
