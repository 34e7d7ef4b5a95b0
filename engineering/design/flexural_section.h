#pragma once
// Longitudinal reinforcement of one rectangular or T section under one
// bending moment, by the ultimate strength method (stress block 0.85 fcd)
// or by working stress (modular ratio 15), with the minimum and maximum
// steel ratios of the member kind, and a second design by the ACI method
// under ACI 318. Units: cm, t·m for the moment, kgf/cm², cm².

#include <cstdint>

namespace engineering {

// Member kinds of the minimum steel rule.
enum SectionKind : std::int32_t {
    NoMinimumRatio = 0,
    BeamRule = 1,
    SlabRules = 2,
    SlabMinimumRatio = 3,
};

// Designs the section for the moment M (t·m; values below 1e-9 carry no
// moment) and returns the compression steel, the tension steel and the
// strength figure: fcd after a normal ultimate design, the concrete stress
// after a working stress design, fc when the steel was cut at the largest
// ratio or the section cannot be designed, fc + 1 when the section is
// insufficient with the mark, the plain-section bending stress for a steel
// class above 5. The slab number is read only for the slab rules (kind 2).
// A T section whose web design needs d <= hf / 2 gets hf = 0.
void DesignFlexuralSection(std::int32_t slab, std::int32_t kind, double bw, double h, double bf,
                           double& hf, double M, double& AsComp, double& As, double& strength,
                           std::int32_t concreteClass, std::int32_t steelClass);

// The callers' one test of the strength figure: insufficient or cut at the
// largest ratio when the figure reaches fc - 1 (compared as single).
bool SectionInsufficient(double strength, double fc);

}  // namespace engineering
