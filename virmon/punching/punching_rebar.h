#pragma once
// The punching reinforcement of a slab at a column that fails in punching:
// the distance of an outer perimeter that carries the load, the area for the
// excess force and the bar, with the record values they give.

#include <array>
#include <cstdint>
#include <vector>

#include "engineering/punching/punching_verdict.h"

namespace virmon {

struct PunchingRebarInputs {
    double h = 0, d = 0, Up = 0, fctd = 0;  // slab (cm), perimeter (cm), kg/cm²
    engineering::PunchingVerdict Verdict;                // the governing values of both directions
    bool Aci = false;                       // the outer perimeter takes the strength reductions
    double ColumnWidth = 0, ColumnDepth = 0;  // bx, by (cm); a depth of 0 counts as bx
    std::int32_t NodeKind = 1;              // 3 polygon: no reinforcement
    std::int32_t LayoutCode = 0;            // 0 at the corners, 1 and 2 along the faces
    std::array<bool, 5> SlabOnSide{};       // sides 1..4 with a slab (and no real beam)
    double fyd = 0;                         // steel design strength (kg/cm²)
    std::vector<double> BarDiameters;       // the project's bar table (mm), in its order
};

struct PunchingRebar {
    std::int32_t Result = 1;        // 0: a solution was found
    bool Written = false;           // the record takes the values below
    double Distance = 0;            // s (cm) of the outer perimeter
    double OuterPerimeter = 0;      // L (cm)
    double Excess = 0;              // E (t)
    float Asb = 0;                  // cm²
    std::int32_t Legs = 0;
    std::int32_t Spacing = 0;       // cm
    double Diameter = 0;            // mm: the bar chosen, or the last one tried
    std::int16_t SidesAndDistance = 0;   // legs·1000 + s
    std::int16_t SpacingAndDiameter = 0; // spacing·100 + diameter
};

// The outer perimeter at distance s from the column (cm), by the layout.
double PunchingOuterPerimeter(const PunchingRebarInputs& in, double s);

PunchingRebar DesignPunchingRebar(const PunchingRebarInputs& in);

}  // namespace virmon
