#pragma once
// Moment capacity of a singly reinforced rectangular section (fixed cover
// 3 cm), by the ultimate strength method or by working stress with the
// modular ratio 15.

namespace engineering {

struct RectSection {
    double Width = 0;      // cm
    double Height = 0;     // cm
    double SteelArea = 0;  // cm²
};

// Ultimate strength: ρ = As/(b·d) at most 0.04,
// M = ρ·b·d²·fyd·(1 − 0.59·ρ·fyd/fcd) / 100000 (t·m, strengths in kgf/cm²).
// 0 for a height below 4 cm or a width of 0.
double RectMomentCapacityUltimate(const RectSection& s, double fcd, double fyd);

// Working stress: x = 15·As/b·(√(1 + b·d/(7.5·As)) − 1),
// M = As·fs·(d − x/3) / 100000. 0 for a height below 4 cm, a width of 0 or
// no steel.
double RectMomentCapacityWorking(const RectSection& s, double fs);

}  // namespace engineering
