/*
 * Works out joint shear limits in closed form; the Eurocode functions chain, the eta of the first
 * feeding the axial ratio and both feeding the limit.
 */
#include "engineering/joints/joint_shear_limit.h"

#include <cmath>

namespace engineering {

double JointShearLimitRootFck(double C, double bj, double hc, double fck) { return C * bj * hc * std::sqrt(fck / 10) / 100; }

double JointShearLimitUbc(double C, double bj, double hc, double fck) { return C * bj * hc * std::sqrt(fck) / 1000; }

double JointShearLimitIran(double C, double bj, double hc, double fck) { return C * bj * hc * 10.197 * std::sqrt(fck / 10) / 1000; }

double JointShearLimitFcd(double C, double bj, double hc, double fcd) { return C * bj * hc * fcd / 1000; }

double EurocodeJointEta(double fck) { return 0.6 * (1 - fck / 2500); }

double EurocodeJointAxialRatio(double N, double Ac, double fcd, double eta) {
    double v = Ac * fcd != 0 ? N * 1000 / (Ac * fcd) : 0;
    // With fck 250, eta is 0.54 and the ratio stops at 0.53946, which keeps 1 - vd/eta at about
    // 0.001 or more.
    if (v > 0.999 * eta) v = 0.999 * eta;
    return v;
}

double EurocodeJointShearLimit(double C, double eta, double fcd, double vd, double bj, double hc) {
    const double root = eta != 0 ? 1 - vd / eta : 0;
    return C * eta * fcd * std::sqrt(root > 0 ? root : 0) * bj * hc / 1000;
}

void UnconfinedJointFactors(int beamsX, int beamsY, double& CX, double& CY) {
    // The factors are left untouched in other cases, so the caller fills them first.
    if (beamsX + beamsY > 2) CX = CY = 1.2;
    else if (beamsX == 2) CX = 1.2;
    else if (beamsY == 2) CY = 1.2;
}

}  // namespace engineering
