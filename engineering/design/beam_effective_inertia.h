#pragma once
// The effective moment of inertia of a beam span's three sections (left
// support, span, right support) by Branson's cube rule, and the values a
// span of each end condition takes from its other sections. One rule for
// the viewer's beam deflection sheet and the printed deflection and crack
// chapter; each gathers its bars, moments and strengths, and averages the
// three its own way.

#include <functional>

namespace engineering {

// One section: depth (cm), tension steel (cm²) and service moment (t·m).
struct BransonSection {
    double Depth = 0, Steel = 0, Moment = 0;
};

// The cracked inertia (m⁴) of section j, asked for only where the section
// counts.
using CrackedInertiaOf = std::function<double(int j)>;

struct SpanEffectiveInertia {
    double Ig[3] = {0, 0, 0};  // gross, m⁴
    double Ie[3] = {0, 0, 0};  // effective, m⁴, after the end condition's rules
};

// Sections 0 left, 1 span, 2 right, width b (cm), tensile strength fct
// (kgf/cm²), end condition 0..5 (3 free at the left, 4 at the right). A
// section counts only under the end conditions it bends in (left 0, 2, 4;
// span 0, 1, 2, 5; right 0, 1, 3) and with a moment; then Ie = r·Ig +
// (1 − r)·Icr, r = |Mcr / M|³, Mcr = 25·fct·Ig / (h / 200), at most Ig.
SpanEffectiveInertia SpanEffectiveInertiaOf(const BransonSection (&s)[3], double b, double fct, int endCondition,
                                            const CrackedInertiaOf& cracked);

// The design yield strength (kgf/cm²) of the cracked sections' steel: fyk /
// γs, and fyk itself when the options give no steel factor (γs 0).
double CrackedSectionSteelStrength(double fyk, double steelFactor);

// The concrete strengths of the cracked sections (kgf/cm²): fcd = fck / γc
// and the tensile strength fct = 1.106 √fc / γt of the cracking moment, fc
// being the concrete strength of the design method; a factor the options
// leave at 0 divides by 1, as the steel's does.
struct CrackedSectionConcrete {
    double fcd = 0, fct = 0;
};
CrackedSectionConcrete CrackedSectionConcreteOf(double fck, double fc, double concreteFactor, double tensionFactor);

}  // namespace engineering
