#pragma once
// Stirrup area over a support zone of a beam under the allowable-stress
// method: from the support moment, the span moment and the support moment's
// reduction, at least the least stirrup ratio over the zone.

namespace virmon {

// z: the zone length (cm; below 0.2 no area); Mt and R: the support top
// moment (as a magnitude) and its face deduction (with its sign); M: the
// span moment (t·m); h, b: the support depth and the width (cm); fc, fyw:
// the concrete and stirrup steel strengths (kgf/cm²). Returns cm² over the zone.
double WorkingStressZoneStirrupArea(double z, double Mt, double R, double M, double h, double b, double fc,
                                    double fyw);

// The same under the strength method, from the zone's shear V (kgf): the
// concrete share Vc = kc 0.65 fctd b (h - c) with fctd = 1.106 sqrt(fc)/gc,
// over fywd = fyw/gs and the support depth hs less the cover c; none when
// Vc exceeds V; at least 0.15 fctd b/fywd over the zone. h is the section
// depth (cm). Returns cm² over the zone.
struct StrengthZoneSection {
    double b = 0, h = 0, c = 0;          // cm
    double fc = 0, gc = 1, fyw = 0, gs = 1, kc = 1;
};
double StrengthZoneStirrupArea(double z, double V, double hs, const StrengthZoneSection& s);

}  // namespace virmon
