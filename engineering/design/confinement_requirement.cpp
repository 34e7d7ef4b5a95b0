/*
 * Evaluates both rules of a section type and returns them uncompared; Ack and fywk must not be 0,
 * and the first rule gives 0 when Ac equals Ack.
 */
#include "engineering/design/confinement_requirement.h"

namespace engineering {

TieAreaRules ConfinementTieAreas(double s, double bk, double Ac, double Ack, double fck, double fywk, double factor) {
    TieAreaRules r;
    r.Asw1 = s * 0.3 * bk * (Ac / Ack - 1) * fck / fywk * factor;
    r.Asw2 = s * 0.075 * bk * fck / fywk * factor;
    return r;
}

SpiralRatioRules ConfinementSpiralRatios(double Ac, double Ack, double fck, double fywk) {
    SpiralRatioRules r;
    r.Rho1 = (Ac / Ack - 1) * 0.45 * fck / fywk;
    r.Rho2 = 0.12 * fck / fywk;
    return r;
}

}  // namespace engineering
