#pragma once
// What is written over a drawn plan: the member marks and labels, the axis
// labels with the performance legend, and the span direction of the slabs
// that their marks follow.

#include <cstdint>

namespace virmon {

// Span symbols and labels of slabs, beam and column labels and the deferred
// labels of the drawing.
void DrawMemberMarks(std::int32_t storey);

// A line (pixels) whose width grows with the plan scale (1, 2 above 200, 3
// above 400); the width stays set.
void DrawThickPlanLine(double x1, double y1, double x2, double y2, std::int32_t colour);

// The plan's frame, the axis labels on its four borders and the legend strip.
void DrawPerformanceLegend();

// The span direction of slab i (degrees, 0..180) from its corners A..D
// (metres or pixels alike); sets PlanView.SlabMarkAngle, SlabSpanBeam and
// SlabSpanEdge, and the slab's cached direction beam.
double SlabGeometryValue(std::int32_t slab, double xa, double ya, double xb, double yb, double xc, double yc,
                         double xd, double yd);

}  // namespace virmon

namespace virmon {

// What SlabGeometryValue gives, worked out the same way but written
// nowhere: neither the slab's cached direction beam nor the plan's values.
// For the drawings outside the plan (the 3D view's deck ribs).
struct SlabSpanValue {
    double Angle = 0;        // degrees, 0..180, as SlabGeometryValue returns it
    std::int32_t Beam = 0;   // beam-table position, 0 none
    std::int32_t Edge = 0;   // edge 1..4 (A-B, B-C, C-D, D-A), 0 none
};
SlabSpanValue SlabSpanOf(std::int32_t slab, double xa, double ya, double xb, double yb, double xc, double yc,
                         double xd, double yd);

// SlabGeometryValue as the slab rib drawing asks for it: its beam and edge
// go to SheetHost.RibBeam and RibEdge.
double SlabSpanForRibs(std::int32_t slab, double xa, double ya, double xb, double yb, double xc, double yc,
                       double xd, double yd);

}  // namespace virmon
