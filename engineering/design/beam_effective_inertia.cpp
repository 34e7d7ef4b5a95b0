/*
 * Works out the gross and effective inertia of a span's three sections, then fills the sections an
 * end condition leaves out from those it keeps. The strength functions at the end prepare the
 * material values of the cracked sections and treat a factor of 0 as 1.
 */
#include "engineering/design/beam_effective_inertia.h"

#include <algorithm>
#include <cmath>

namespace engineering {

SpanEffectiveInertia SpanEffectiveInertiaOf(const BransonSection (&s)[3], double b, double fct, int C,
                                            const CrackedInertiaOf& cracked) {
    SpanEffectiveInertia out;
    const bool applies[3] = {C == 0 || C == 2 || C == 4, C == 0 || C == 1 || C == 2 || C == 5, C == 0 || C == 1 || C == 3};
    for (int j = 0; j < 3; ++j) {
        const double h = s[j].Depth;
        out.Ig[j] = (b / 100) * std::pow(h / 100, 3) / 12;
        // Ig is already stored, so a skipped section still reports it; its Ie stays 0, which the
        // fallbacks below read as no value.
        if (s[j].Moment == 0 || !applies[j] || h <= 0) continue;
        const double Icr = cracked ? cracked(j) : 0.0;
        const double Mcr = 25 * fct * out.Ig[j] / (h / 200);
        // With b 30, h 50 and fct 15, Ig is 0.003125 m⁴ and Mcr 4.6875 t·m, so a moment of 9.375
        // gives r = 1/8. Below Mcr r passes 1 and, with Icr under Ig, the sum would exceed Ig,
        // hence the cap.
        const double r = std::pow(std::abs(Mcr / s[j].Moment), 3);
        out.Ie[j] = std::min(r * out.Ig[j] + (1 - r) * Icr, out.Ig[j]);
    }
    double& Ie1 = out.Ie[0];
    double& Iem = out.Ie[1];
    double& Ie2 = out.Ie[2];
    switch (C) {
        case 1: Ie1 = Iem; break;
        case 2: Ie2 = Iem; break;
        case 3: Ie1 = Iem = Ie2; break;
        case 4: Iem = Ie2 = Ie1; break;
        case 5: Ie1 = Ie2 = Iem; break;
        default: break;
    }
    if (Ie1 == 0) Ie1 = Iem;
    if (Ie2 == 0) Ie2 = Iem;
    return out;
}

namespace {

// The material factor divided by: 1 when the options give none.
double FactorOrOne(double factor) { return factor != 0 ? factor : 1; }

}  // namespace

double CrackedSectionSteelStrength(double fyk, double steelFactor) { return fyk / FactorOrOne(steelFactor); }

CrackedSectionConcrete CrackedSectionConcreteOf(double fck, double fc, double concreteFactor, double tensionFactor) {
    CrackedSectionConcrete c;
    c.fcd = fck / FactorOrOne(concreteFactor);
    c.fct = 1.106 * std::sqrt(std::max(fc, 0.0)) / FactorOrOne(tensionFactor);
    return c;
}

}  // namespace engineering
