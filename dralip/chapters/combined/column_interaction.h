#pragma once
// The axial force - moment interaction diagrams of a rectangular section
// (from the bars that ColumnSectionLayout left) and of a circular section
// (with its own bar search). kg, cm, kg·cm, kg/cm², bar diameters in mm;
// compression positive.
//
// A diagram: entry 1 the pure-compression point (moment 0), entries 2..40
// points of falling neutral-axis depth, entry 41 the pure-tension point
// (moment 0). Results besides the arrays: SectionWorkspace.Fcd and Fyd (the
// design strengths), InteractionMomentA (the capacity moment at the first
// axial force) and InteractionMomentB (at the second), and ColumnCapacity.

#include <cstdint>

#include "dralip/plan/interaction_curve.h"
#include "platform/rt/table.h"

namespace dralip::combined {

inline constexpr int DiagramPoints = 40;

struct ColumnCapacityState {
    float ConcreteStrength = 0;    // fck of the member in work
    float SteelStrength = 0;       // fyk
    float DemandAxialForce = 0;    // kg, circular sections
    float DemandMoment = 0;        // kg·cm
    // Each bar's position along the bending direction (cm from the centre,
    // positive towards the compressed face).
    rt::Table<double, 0, 10005> BarPositions;
};
extern ColumnCapacityState ColumnCapacity;

// The capacity moment at axial force `force`: the last bracket of entries
// (f, f + 1) from the pure-compression end that holds it, interpolated; 0
// for a force above entry 1 or below entry 41.
double DiagramMomentAt(const CurveArray& N, const CurveArray& M, double force);

// Rectangular section of depth h in the bending direction and width b.
// `column` is the ColumnTable index (its material index and, in assessment,
// the linked member's class), `barCount` the bars of the layout, `direction`
// 1 bending in X (bar x), 2 in Y (bar y); negative: assessment with
// characteristic strengths and the rebar reductions. `wallMember` is the
// member's wall-direction code and `linkedMember` the linked member of its
// ".COL" record. n1 and n2 in kg.
void RectColumnInteraction(std::int32_t column, double h, double b, double n1, double n2, std::int32_t barCount,
                           CurveArray& N, CurveArray& M, std::int32_t direction, std::int32_t wallMember = 0,
                           std::int32_t linkedMember = 0);

// Circular section of outer radius R and hole radius r (0 solid) for axial
// force n (t) and moment m (t·m): from `count` bars up, the first count and
// bar diameter of the column bar group that carries both, with the diagram
// of that section. `count` and `diameter` return what was found; when no
// count up to 999 does, `count` is the number of bars of the last diameter
// whose area equals the section's and the diagram is left as it was.
// `mode` above 0: assessment.
void CircularColumnInteraction(std::int32_t column, double R, double r, double n, double m, std::int32_t& count,
                               double& diameter, CurveArray& N, CurveArray& M, std::int32_t mode);

// The diagram of a circular section of outer radius R and hole radius r
// (0 solid) with its given `count` bars of `diameter` mm evenly placed; the
// bars go to the section workspace. `mode` above 0: assessment (the
// characteristic strengths and the rebar reductions). Nothing is filled
// without bars or radius.
void CircularSectionPoints(std::int32_t column, double R, double r, std::int32_t count, double diameter, CurveArray& N, CurveArray& M,
                           std::int32_t mode);

}  // namespace dralip::combined
