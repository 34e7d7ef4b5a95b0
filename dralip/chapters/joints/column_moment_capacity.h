#pragma once
// Moment capacity of a column section at an axial force, for the seismic
// checks of the joint and column chapters.
//
// ColumnMomentCapacity works on the section in work (outline in the work
// polygon with its extents and centroid, bars in the section workspace,
// SectionWorkspace.SectionArea and the inertias below set by the caller):
// a curve of 40 neutral-axis steps, read at the force. It differs from the
// combined chapters' SectionInteractionCurve in three ways: the stress block
// of depth 0.85·c under the ultimate method (c itself and a squash point
// without 0.85 under the working-stress method), the class strengths and
// the existing member's reduced bars in the negative modes, and a curve
// whose points below the tension end keep their moments.
//
// CircularColumnCapacity: a circle with its bars evenly on a ring, a curve
// of 20 steps (the viewer's circular capacity takes 40 and pairs its bars).
//
// Forces kg (compression positive), lengths cm, bar diameters mm (bar area
// d²/127.38), strengths kg/cm²; the capacities come back in t·m. Every call
// overwrites the state below. Tests reset it with
// `ColumnCapacityWork = ColumnCapacityWorkState{}`.

#include <cstdint>

#include "platform/rt/table.h"

namespace dralip::joints {

struct ColumnCapacityWorkState {
    double DesignConcreteStrength = 0;  // the strengths the last curve took
    double DesignSteelStrength = 0;
    std::int32_t CurveStepCount = 0;
    // The last curve of ColumnMomentCapacity: 1 the squash point, 2..steps
    // the neutral-axis steps, steps + 1 the pure tension.
    rt::Table<double, 0, 50> SectionCurveN;
    rt::Table<double, 0, 50> SectionCurveM;
    // Bar positions of the last circular curve, from the centre.
    rt::Table<double, 0, 10005> CircleBarPos;
    // Second moments of the outline about its centroid (cm⁴ / 10000), for
    // bending in x and in y; set with the outline by MeasureColumnSection.
    float SectionInertiaX = 0;
    float SectionInertiaY = 0;
};

extern ColumnCapacityWorkState ColumnCapacityWork;

// Extents, area, centroid and inertias of the outline in the work polygon
// into the section in work.
void MeasureColumnSection();

// |mode| 1 compression at the largest x, 2 at the smallest x, 3 at the
// largest y, 4 at the smallest y; a negative mode takes the class strengths
// and, for an existing member of its own material, its bars reduced by the
// missing and the corroded share. `column` is the vertical-member index.
// The moment is 0 for a force outside the section's range.
void ColumnMomentCapacity(std::int32_t column, std::int32_t mode, double axialForce, double& moment);

// radius cm, its bars on a ring the column cover inside; characteristic 1
// the class strengths. The moment is never negative; no bars give 0.
void CircularColumnCapacity(double radius, std::int32_t barCount, double barDiameter, double axialForce, double& moment,
                            std::int32_t characteristic);

// Turns the outline and the bars about the origin by the plan angle of
// column number `columnNo` (within its storey) less `angleOffset` degrees,
// closes the outline again and takes its extents.
void RotateColumnSection(std::int32_t columnNo, double angleOffset);

}  // namespace dralip::joints
