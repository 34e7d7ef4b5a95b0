#pragma once
// Cracking, yield and ultimate points of the moment-curvature relation of a
// beam end section, a T-section with a flange or a rectangle (hf = 0), as
// the printing program's hinge tables take them. Units cm, cm², kg/cm²
// inside; moments returned in t·m, curvatures in 1/m.

#include <cstdint>

namespace engineering {

// Sets the material of `materialIndex` (SetElementMaterial) and takes its
// class strengths and the material set's modulus Ec. Tension bars As at
// depth h, compression bars As2 at depth d2; bf is raised to bw. Steel class
// 7 gives My = Mu = fc·W only (the other outputs keep their values); As = 0
// gives all six 0. A section whose modulus, width or neutral axis cannot be
// had (a negative discriminant) has all six 0.
void SectionYieldValues(std::int32_t& materialIndex, double& bw, double& h, double& hf, double& bf, double& as,
                        double& as2, double& d2, double& mcr, double& my, double& mu, double& phiCr, double& phiY,
                        double& phiU);

}  // namespace engineering
