/*
 * Judges brittleness on the resistance as given and only then adjusts the shown pair, so Brittle
 * and Over can differ.
 */
#include "engineering/performance/vertical_shear_case.h"

#include "engineering/performance/vertical_shear_resistance.h"

namespace engineering {

VerticalShearCase VerticalShearCaseOf(const VerticalShearCaseInput& in, const VerticalShearCaseRules& rules) {
    VerticalShearCase c;
    c.Brittle = !in.Exempt && ((in.LimitTest && in.Ve >= in.Vlim) || in.Ve > in.Vr);
    c.Vr = in.Vr;
    c.Shown = in.Shown;
    const auto hold = [&] {
        if (in.Held && c.Shown > c.Vr) c.Shown = 0.9999 * c.Vr;
    };
    // For a held, limited member with Shown 120, Vr 100, Vlim 80 and Vf 0, holding first shows
    // 99.99 against 80 and sets Over; holding last shows 79.992 and does not.
    if (rules.HoldBeforeLimit) hold();
    if (in.Limited) c.Vr = LimitedShearResistance(c.Vr, in.Vlim, in.Vf);
    if (!rules.HoldBeforeLimit) hold();
    c.Over = c.Shown > c.Vr;
    return c;
}

}  // namespace engineering
