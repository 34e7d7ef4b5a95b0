/*
 * Works out a joint's shear demand and its limit separately for X and Y. The demand is the force
 * of the beam bars less the column's shear. Code 2 then fills its own width, factors and limit and
 * returns early; the other codes choose a factor by confinement or beam count and pass it to the
 * limit function of their family.
 */
#include "engineering/joints/joint_shear_capacity.h"

#include "engineering/joints/joint_shear_limit.h"

namespace engineering {

JointShearResult JointShearOf(const JointShearInput& in, const JointShearRules& rules) {
    JointShearResult r;
    const int code = in.Code;
    const bool euro = code == 2;
    // Demand.
    if (euro) {
        r.X.Ve = 0.0012 * in.fyd * in.AsX - in.VcolX;
        r.Y.Ve = 0.0012 * in.fyd * in.AsY - in.VcolY;
    } else if (in.ForceSums) {
        r.X.Ve = 0.00125 * in.ForceX - in.VcolX;
        r.Y.Ve = 0.00125 * in.ForceY - in.VcolY;
    } else {
        // With fyk 4200, 20 cm² of bars and a column shear of 15, this gives 105 - 15 = 90 t.
        r.X.Ve = 0.00125 * in.fyk * in.AsX - in.VcolX;
        r.Y.Ve = 0.00125 * in.fyk * in.AsY - in.VcolY;
    }
    if (euro) {
        // The width lies across the direction checked, so X falls back to the column's Y size and
        // Y to its X size.
        r.X.Bj = in.bjEX > 999 ? in.hcY : in.bjEX;
        r.Y.Bj = in.bjEY > 999 ? in.hcX : in.bjEY;
        const double eta = EurocodeJointEta(in.fck);
        const double gamma = in.Interior ? 1.0 : 0.8;
        r.X.Eta = r.Y.Eta = eta;
        r.X.Gamma = r.Y.Gamma = gamma;
        r.X.Nu = EurocodeJointAxialRatio(in.NX, in.Area, in.fcd, eta);
        r.Y.Nu = EurocodeJointAxialRatio(in.NY, in.Area, in.fcd, eta);
        r.X.Vmax = EurocodeJointShearLimit(gamma, eta, in.fcd, r.X.Nu, r.X.Bj, in.hcX);
        r.Y.Vmax = EurocodeJointShearLimit(gamma, eta, in.fcd, r.Y.Nu, r.Y.Bj, in.hcY);
        return r;
    }
    r.X.Bj = rules.GeneralWidthFallback && in.bjX > 999 ? in.hcY : in.bjX;
    r.Y.Bj = rules.GeneralWidthFallback && in.bjY > 999 ? in.hcX : in.bjY;
    // The options' factors last only for codes 1, 5 and the default case; the other cases
    // overwrite them.
    double gx = in.Confined ? in.FactorConfined : in.FactorUnconfined;
    double gy = gx;
    double vx = 0, vy = 0;
    switch (code) {
        case 3:
            gx = gy = in.Confined ? 5.3 : 4.0;
            // Fewer than two beams in a direction gives 3.2 there even when the joint is confined.
            if (in.BeamsX < 2) gx = 3.2;
            if (in.BeamsY < 2) gy = 3.2;
            vx = JointShearLimitUbc(gx, r.X.Bj, in.hcX, in.fck);
            vy = JointShearLimitUbc(gy, r.Y.Bj, in.hcY, in.fck);
            break;
        case 6:
        case 8:
        case 9:
            gx = gy = in.Confined ? 1.7 : 1.0;
            // Code 6 skips this and keeps 1.0 when unconfined.
            if ((code == 8 || code == 9) && !in.Confined) UnconfinedJointFactors(in.BeamsX, in.BeamsY, gx, gy);
            vx = JointShearLimitRootFck(gx, r.X.Bj, in.hcX, in.fck);
            vy = JointShearLimitRootFck(gy, r.Y.Bj, in.hcY, in.fck);
            break;
        case 7:
            // A single beam gives 0.72 whatever Confined says.
            gx = gy = in.Beams == 1 ? 0.72 : in.Confined ? 1.2 : 0.9;
            vx = JointShearLimitIran(gx, r.X.Bj, in.hcX, in.fck);
            vy = JointShearLimitIran(gy, r.Y.Bj, in.hcY, in.fck);
            break;
        case 1:
        case 5:
            // The older Turkish codes' rule with the options' factors.
            vx = JointShearLimitFcd(gx, r.X.Bj, in.hcX, in.fcd);
            vy = JointShearLimitFcd(gy, r.Y.Bj, in.hcY, in.fcd);
            break;
        default:
            // Without this rule the limits stay 0.
            if (rules.OtherCodesTakeTheFcdRule) {
                vx = JointShearLimitFcd(gx, r.X.Bj, in.hcX, in.fcd);
                vy = JointShearLimitFcd(gy, r.Y.Bj, in.hcY, in.fcd);
            }
            break;
    }
    r.X.Gamma = gx;
    r.Y.Gamma = gy;
    r.X.Vmax = vx;
    r.Y.Vmax = vy;
    return r;
}

}  // namespace engineering
