#pragma once
// Stirrup area over a support zone of a beam under the allowable-stress
// method: from the support moment, the span moment and the support moment's
// reduction, at least the least stirrup ratio over the zone.

namespace virmon {

// z: the zone length (cm; below 0.2 no area); Mt and R: the support top
// moment and its face deduction, both read as magnitudes as every design
// reader of the beam records takes them; M: the
// span moment (t·m); h, b: the support depth and the width (cm); fc, fyw:
// the concrete and stirrup steel strengths (kgf/cm²). Returns cm² over the zone.
double WorkingStressZoneStirrupArea(double z, double Mt, double R, double M, double h, double b, double fc,
                                    double fyw);

}  // namespace virmon
