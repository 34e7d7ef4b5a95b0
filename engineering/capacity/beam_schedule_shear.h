#pragma once
// The shear capacity of a beam chain's two ends in the beam capacity
// schedule of an existing-building assessment, as the viewer's schedule and
// the printed one list it: the concrete term with its factor at each end's
// own depth, the two-legged stirrups of the beam, and the knowledge factor.

namespace engineering {

// A stirrup diameter or spacing of 0 (missing stirrup data) is taken as
// 8 mm at 25 cm: both values together.
void TakeMissingStirrups(double& diameterMm, double& spacingCm);

struct BeamScheduleShearInput {
    double fc = 0, fy = 0;            // concrete and stirrup steel strengths, kgf/cm²
    double Width = 0;                 // bw, cm
    double Depth1 = 0, Depth2 = 0;    // the two end depths (a haunch included), cm
    double Cover = 0;                 // face to bar centre, cm
    double ConcreteShare = 1;         // the factor on the concrete term
    double StirrupDiameter = 0;       // mm (0 missing)
    double Spacing = 0;               // cm (0 missing)
    double Spacing2 = 0;              // cm, the end zones' spacing (0 none)
    double Knowledge = 1;             // knowledge level factor
};

struct BeamScheduleShear {
    double Vr1 = 0, Vr2 = 0;               // t
    double StirrupDiameter = 0, Spacing = 0;  // the stirrups taken (mm, cm)
};

// Vc = share · 0.65 · 1.106 √fc · bw · (d − cover) / 1000 at each end;
// s = the second spacing when it lies between 0 and the spacing, else the
// spacing; Asw = 0.0157 ø²; Vw = (d − cover) · Asw · fy / s / 1000;
// Vr = (Vc + Vw) · knowledge.
BeamScheduleShear BeamScheduleShearCapacity(const BeamScheduleShearInput& in);

}  // namespace engineering
