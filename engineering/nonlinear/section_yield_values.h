#pragma once
// Cracking, yield and ultimate points of the moment-curvature relation of a
// beam end section, a T-section with a flange or a rectangle (hf = 0): the
// one routine of the viewer's hinge sheets and reports and of the printing
// program's hinge tables. Units cm, cm², kg/cm² inside; moments returned in
// t·m, curvatures in 1/m.

#include <cstdint>

namespace engineering {

// What the two programs do differently on purpose.
struct SectionYieldRules {
    // A first-yield neutral axis inside the flange (x ≤ hf): true takes the
    // concrete force of the rectangle of width bf, fcY·bf·x/2 (the viewer);
    // false keeps the T-section force in every case (the printed tables).
    bool RectangleForceInFlange = false;
};

inline constexpr SectionYieldRules ViewerSectionYieldRules{true};
inline constexpr SectionYieldRules PrintedSectionYieldRules{false};

// The project values the routine reads besides the material state: the
// concrete modulus Ec of the member's material set (kg/cm²; a set without
// one takes set 0's, ConcreteModulusOfSet) and whether the user
// reinforcement (glass-fibre bars, options 35.3 and 35.4 both above 0)
// stands in for steel class 5, which then has Es = 550000.
struct SectionYieldMaterial {
    double ConcreteModulus = 0;
    bool UserReinforcement = false;
};

// The concrete modulus of material set `set` (0..10) in the current
// material tables; 0 takes set 0's value.
double ConcreteModulusOfSet(std::int32_t set);

// The material values of the printed tables: the set's modulus by
// ConcreteModulusOfSet and the glass-fibre bars of HingeSectionInputs.
SectionYieldMaterial PrintedSectionYieldMaterial(std::int32_t set);

// Sets the material of `materialIndex` (SetElementMaterial) and takes its
// class strengths. Tension bars As at depth h, compression bars As2 at depth
// d2; bf is raised to bw and negative bar areas to 0 (written back). Steel
// class 7 gives My = Mu = fc·W only (the other outputs keep their values);
// As = 0 gives all six 0. A section without size, strength or modulus, or
// whose neutral axis cannot be had (a negative discriminant, the axis at the
// tension bars), has all six 0. An index outside 0..10 is a subscript error.
void SectionYieldValues(std::int32_t& materialIndex, double& bw, double& h, double& hf, double& bf, double& as,
                        double& as2, double& d2, double& mcr, double& my, double& mu, double& phiCr, double& phiY,
                        double& phiU, const SectionYieldMaterial& material, const SectionYieldRules& rules);

}  // namespace engineering
