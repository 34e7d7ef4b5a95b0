#pragma once
// The plastic rotation capacity of a member end at collapse prevention,
// θp(CP) = 2/3·(|φu − φy|·Lp·(1 − 0.5·Lp/Ls) + 4.5·φu·db) (curvatures in
// 1/m, the hinge length Lp, the shear span Ls and the bar diameter db in m),
// and its check: the end holds while 0.75·θp(CP) exceeds the plastic
// rotation of the analysis (equality fails). The viewer's report and the
// printed report both check by it.

namespace engineering {

// What the two programs do differently: the printed report works in single
// precision.
struct PlasticRotationRules {
    bool SinglePrecision = false;
};

// 0 when Ls is 0: a member without a shear span has no capacity, and its
// check fails.
double PlasticRotationCapacity(double phiU, double phiY, double Lp, double Ls, double db, const PlasticRotationRules& rules);

bool WithinPlasticRotationLimit(double capacity, double demand, const PlasticRotationRules& rules);

}  // namespace engineering
