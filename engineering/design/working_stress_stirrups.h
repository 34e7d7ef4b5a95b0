#pragma once
// Stirrup area over one shear zone of a beam under the allowable-stress
// method, from the moments: (|Mt| + M - R) k / (h 0.000008 fyw), at least the
// least ratio 0.15 fct b / fyw over the zone, fct = 1.106 sqrt(fc). Mt is the
// support top moment, R its face deduction with its sign (a negative
// deduction adds to the demand), M the span moment (t·m); h and b the support
// depth and the width (cm); fc and fyw the concrete and stirrup steel
// strengths (kgf/cm²). The beam design run, the sheet's redesign and the size
// trials all take the area from here.

namespace engineering {

// What the callers do differently.
struct WorkingStressStirrupRules {
    // k: the design run multiplies the moments by the column-on-beam factor
    // of the beam; the sheet's redesign and the size trials take 1.
    double WorkFactor = 1;
    // A zone shorter than 0.2 cm takes no stirrups; the design run also
    // gives none to a zone of exactly 0.2 cm.
    bool NoneAtTheLimit = false;
};

// z: the zone length (cm). Returns cm² over the zone.
double WorkingStressStirrupArea(double z, double Mt, double R, double M, double h, double b, double fc, double fyw,
                                const WorkingStressStirrupRules& rules = {});

}  // namespace engineering
