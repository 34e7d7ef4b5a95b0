#pragma once
// Bending design of one foundation section: a rectangle, a web with a
// compression flange, or a web on a wider base, by the ultimate strength
// method or by working stress, with compression steel when needed.
// Units: cm, t·m for the moment, kgf/cm², cm².

#include <cstdint>

namespace engineering {

// Designs the section for the moment (its sign ignored) and returns the
// compression steel, the tension steel and the concrete figure (fcd, the
// working stress found, or fc when the 4 % cap applied or the section is
// too small). kind: 0 no minimum, 1 foundation minimum, 2 slab minimum; a
// negative kind makes the base the section width. A web height of 0 becomes
// 30 (also in the caller's variable). A section that cannot be designed
// returns As = 0 with the moment not 0: too small, an unknown largest-ratio
// rule, a compression steel that is not compressed, no effective depth.
void DesignFoundationSection(std::int32_t kind, double bw, double& hw, double bf, double hf, double bB, double hB,
                             double moment, double& AsComp, double& As, double& concrete, std::int32_t concreteClass,
                             std::int32_t steelClass);

}  // namespace engineering
