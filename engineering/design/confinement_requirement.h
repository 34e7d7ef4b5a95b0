#pragma once
// The least transverse steel of a column's confinement zones by the seismic
// code's two rules each for rectangular and for circular sections, before
// the reduction for a low axial load. Both programs' confinement checks take
// the values from here and choose which rules are in force themselves.

namespace engineering {

// Tie area (cm²) a rectangular section needs over spacing s along core side
// bk (cm): Asw1 = 0.30 s bk (Ac/Ack - 1) fck/fywk and Asw2 = 0.075 s bk
// fck/fywk, each times factor (0.5 for a limited-ductility building under
// the newer codes, else 1).
struct TieAreaRules {
    double Asw1 = 0, Asw2 = 0;
};
TieAreaRules ConfinementTieAreas(double s, double bk, double Ac, double Ack, double fck, double fywk, double factor);

// Volumetric ratios a circular section needs: rho1 = 0.45 (Ac/Ack - 1)
// fck/fywk and rho2 = 0.12 fck/fywk.
struct SpiralRatioRules {
    double Rho1 = 0, Rho2 = 0;
};
SpiralRatioRules ConfinementSpiralRatios(double Ac, double Ack, double fck, double fywk);

}  // namespace engineering
