#pragma once
// The seismic overturning check of the building: for each plan direction
// the overturning moment of the storey seismic forces about the base against
// the moment of the storey weights and the foundations' own weight about the
// plan edge where they resist least, and whether their ratio reaches 1.5.

#include <vector>

namespace dralip::member_checks {

// The plan extents of the lowest columns and the foundations (m), and the
// foundations' own weight (t) with its centre. Extents start at ±1000.
struct BuildingBase {
    double MinX = 1000, MaxX = -1000, MinY = 1000, MaxY = -1000;
    double Weight = 0;
    double CentreX = 0, CentreY = 0;
};

// The base of the building from the model (columns of the lowest storey
// with nothing below them, continuous footings, single footings, mats).
BuildingBase BuildingBaseOf();

// The values the verdict lines state.
struct OverturningSums {
    double SeismicMomentX = 0, SeismicMomentY = 0;   // Mx0, My0 (t·m)
    double ResistingX = 0, ResistingY = 0;           // Mrx, Mry (t·m)
    double PointX = 0, PointY = 0;                   // the moment point (m)
    int FirstRow = 1;                                 // 0 when the foundations weigh something
};

// Prints the chapter (general chapters, box 9) and returns its sums. Row 0
// of the seismic storey rows becomes the foundation level.
OverturningSums PrintOverturningCheck();

}  // namespace dralip::member_checks
