#pragma once
// The limits of the joint shear of a column-beam joint under the seismic
// codes, one rule for the viewer's joint check and the printed chapter (t;
// factor C, joint width bj and column depth hc in cm, strengths in kgf/cm²).

namespace engineering {

// TBDY 2018, IBC 2015, ASCE 7: C·bj·hc·√(fck/10)/100.
double JointShearLimitRootFck(double C, double bj, double hc, double fck);
// UBC 97: C·bj·hc·√fck/1000.
double JointShearLimitUbc(double C, double bj, double hc, double fck);
// Iranian code 2018: C·bj·hc·10.197·√(fck/10)/1000.
double JointShearLimitIran(double C, double bj, double hc, double fck);
// The older Turkish codes: C·bj·hc·fcd/1000.
double JointShearLimitFcd(double C, double bj, double hc, double fcd);

// Eurocode: η = 0.6·(1 − fck/2500); the axial ratio vd = N·1000/(Ac·fcd)
// held at 0.999·η (0 when Ac·fcd is 0); the limit C·η·fcd·√(1 − vd/η)·bj·hc/1000.
double EurocodeJointEta(double fck);
double EurocodeJointAxialRatio(double N, double Ac, double fcd, double eta);
double EurocodeJointShearLimit(double C, double eta, double fcd, double vd, double bj, double hc);

// IBC 2015 and ASCE 7 for a joint not confined: the factors of X and Y
// (from the base factor) become 1.2 when more than two beams frame in, else
// the one of a direction with exactly two beams.
void UnconfinedJointFactors(int beamsX, int beamsY, double& CX, double& CY);

}  // namespace engineering
