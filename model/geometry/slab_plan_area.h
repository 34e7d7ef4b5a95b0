#pragma once
// The plan area and centroid of a slab from its four edge axes: the
// quadrilateral of the crossings (first axis of one family with the first of
// the other, second with first, second with second, first with second).

#include "model/project/project_model.h"

namespace model {

struct SlabPlanArea {
    double Area = 0;     // m², 0 for corner axes that give no area
    double X = 0, Y = 0; // centroid, m; valid only when Area > 0
};

SlabPlanArea SlabPlanAreaOf(const FloorEntry& slab);

}  // namespace model
