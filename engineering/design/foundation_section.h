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

// The shear resistance (t) of a foundation beam's section: the concrete's
// share over the concrete area `concreteArea` (cm²), from fctd of the
// strength `tsStrength` (kgf/cm²) or, under the ACI code, from the square
// root of `aciStrength`, plus the stirrups' share (`stirrupArea` cm² of legs
// over the `depth` cm at `spacing` cm, of strength `stirrupStrength`); under
// the ACI code the sum is taken times `aciFactor`.
struct FoundationShearInputs {
    double ConcreteArea = 0;
    bool Aci = false;
    double TsStrength = 0;
    float AciStrength = 0;
    double StirrupArea = 0;
    double Depth = 0;
    double StirrupStrength = 0;
    double Spacing = 0;
    double AciFactor = 1;
};
double FoundationShearResistance(const FoundationShearInputs& in);

}  // namespace engineering
