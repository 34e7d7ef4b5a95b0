#pragma once
// The earth-pressure coefficients of the soil behind a retaining wall: at
// rest, active, and seismic active by the coefficient method with wall
// friction, wall batter and backfill slope all 0 and no vertical
// coefficient. The basement-wall sheet and design of the viewer and the
// printed panel soil chapters take them from here.

namespace engineering {

struct SoilPressureCoefficients {
    double K0 = 0;      // at rest, 1 - sin phi
    double Ka = 0;      // active, cos2 phi / (1 + sin phi)2
    double Lambda = 0;  // atan C, radians
    double Kae = 0;     // seismic active
};

// phi in degrees (turned into radians with 57.297 degrees), C the seismic coefficient.
SoilPressureCoefficients SoilPressureCoefficientsOf(double frictionDeg, double C);

}  // namespace engineering
