#pragma once
// Small section and bar formulas of the beam design: effective depth, the
// balanced steel ratio, the width of a bar row, the bars for a required
// area and the cracked moment of inertia. Sections in cm, bar diameters and
// row widths in mm, areas in cm², strengths in kgf/cm².

#include <cmath>
#include <cstdint>

#include "platform/rt/convert.h"

namespace engineering {

// Stress block factor k1: 0.85, less 0.0006 per kgf/cm² above 250.
double StressBlockK1(double fc);
// ACI 318 β1: 0.85 up to 280, less 0.00074 per kgf/cm² above, 0.65 above 550.
double AciBeta1(double fc);

// d = h - 5 above 80 cm, h - BeamCover above 20 cm, else h - SlabCover.
double EffectiveDepth(double h);
// The same with the caller's covers (cm).
double EffectiveDepth(double h, double beamCover, double slabCover);

// Balanced ratio 0.85 k1 (6000 / (fyd + 6000)) fcd / fyd; leaves fcd and
// fyd in SectionDesign.DesignConcreteStrength / DesignSteelStrength.
double BalancedRebarRatio(std::int32_t concreteClass, std::int32_t steelClass);
// The same ratio of given k1 and design strengths (kgf/cm²); 0 without fyd.
double BalancedRatio(double k1, double fcd, double fyd);

// Width (mm) of a row of n bars of diameter d (mm) with the clear gap of
// the larger of d and 20 mm; 0 for an empty row. (Inline: the bar passes
// ask it for every group of every beam and every bar size tried.)
inline float BarRowWidth(double n, double d) {
    if (n == 0 || d == 0) return 0;
    const double gap = d > 20 ? d : 20;
    double k = rt::RoundEven(n - 1);
    if (k < 0) k = 1;
    return static_cast<float>(n * d + k * gap);
}

// Count n and diameter d (mm) of beam bars (bar group 2, up to the row
// SectionDesign.AnchoredBarLimit) for the area As: the least excess within
// the count limit, or the narrowest row when the least-excess row leaves
// less than 20 mm of the clear width (mm) free. atLeastTwo > 0 never gives a
// single bar. As <= 0 gives n = 0, d = 0.
void BeamBarFit(double As, std::int32_t& n, double& d, double clearWidth, double atLeastTwo);

// Cracked moment of inertia Icr (m⁴) and the distance y (cm) from the
// neutral axis to the tension steel of a b x h section with steel As, the
// steel at SectionDesign.BeamCover above the tension face (CrackedSectionOf;
// a section without size, strength or modulus gives 0 and 0).
void CrackedSectionInertia(double& Icr, double& y, double As, double b, double h, double fc, double fy,
                           double Ec);

}  // namespace engineering
