#pragma once
// The reduction factor Cb of a member end's concrete damage limits by its
// shear stress ratio r = 1000·|Ve| / (A·√fck) (A in cm², fck in kg/cm²):
// 1 up to 0.65, falling linearly to 0.5 at 1.30, 0.5 above. The two bounds
// are compared as singles, the line uses the double constants.

namespace engineering {

double DamageLimitReduction(double ratio);

// The class of the ratio as the control tables print it: "  < 0.65",
// "  > 0.65" or "  > 1.30".
const char* DamageLimitClassText(float ratio);

}  // namespace engineering
