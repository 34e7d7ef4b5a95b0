#pragma once
// The concrete and formwork of a single (pad) footing in the quantity
// take-off, one routine for the viewer's take-off and the printed one: a
// flat block, or a slab at the edge depth with a frustum above it up to the
// column.

namespace engineering {

struct SingleFootingMeasure {
    double EdgeDepth = 0;  // cm, the depth its formwork stands
    double Concrete = 0;   // m³
    double Formwork = 0;   // m²
};

// A footing bx × by (m) of whole depth D (cm) with its own edge depth Dk (cm;
// 0 or less: none given), the project's edge height of a sloped footing
// without one of its own (cm; 0: such footings are flat), under a column
// whose top face is tx × ty (cm). The footing is sloped when the project
// slopes footings or its edge is thinner than its whole depth; the frustum
// takes the mean of the footing's area and the column's face.
SingleFootingMeasure SingleFootingVolume(double bx, double by, double D, double Dk, double edgeOption, double tx,
                                         double ty);

}  // namespace engineering
