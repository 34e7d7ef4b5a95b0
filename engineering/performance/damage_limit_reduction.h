#pragma once
// The reduction factor Cb of a member end's concrete damage limits by its
// shear stress ratio r = 1000·|Ve| / (A·√fck) (A in cm², fck in kg/cm²):
// 1 up to 0.65, falling linearly to 0.5 at 1.30, 0.5 above. The line uses
// the double constants. The viewer's tables and sheets, the printed hinge
// tables and the printed strain report all take it.

namespace engineering {

struct DamageLimitReductionRules {
    // The two bounds compared as singles (else as doubles, as the printed
    // strain report's beam table compares them).
    bool SingleBounds = true;
    // The ratio taken and the factor given in single precision, as the
    // printed nonlinear hinge tables hold them.
    bool SingleValues = false;
};

double DamageLimitReduction(double ratio, const DamageLimitReductionRules& rules = {});

// The shear stress ratio r = 1000·|V| / (A·√fck); 0 when A·√fck is not
// above 0. The printed strain report holds it as a single, the viewer's
// tables as a double.
struct ShearStressRatioRules {
    bool Single = false;
};
constexpr ShearStressRatioRules PrintedShearStressRatioRules{true};
constexpr ShearStressRatioRules ViewerShearStressRatioRules{false};
double ShearStressRatio(double shear, double area, double rootFck, const ShearStressRatioRules& rules);

// The class of the ratio as the control tables print it: "  < 0.65",
// "  > 0.65" or "  > 1.30".
const char* DamageLimitClassText(float ratio);

}  // namespace engineering
