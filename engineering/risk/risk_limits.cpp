/*
 * Turns member and storey ratios into classes and limits for a risk check, using functions that
 * keep no state of their own. The class functions return the numbers that the limit functions take
 * as riskClass. The limit functions pick fixed corner values and blend straight between them,
 * first by shear or transverse ratio and then by axial ratio. TakeStoreyDrift alone accumulates,
 * in a struct the caller owns, so the order of its calls decides ties.
 */
#include "engineering/risk/risk_limits.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/axis_geometry.h"

namespace engineering::risk {

namespace {

// Does not clamp: a share outside 0 to 1 would run past the end values, so callers branch off the
// outer ranges first.
double Between(double low, double high, double share) { return low + (high - low) * share; }

// The values at tau <= 0.9 and at tau >= 1.3, straight between.
void ByShear(double tau, double m1, double d1, double m2, double d2, double& m, double& d) {
    if (tau <= 0.9) {
        m = m1;
        d = d1;
    } else if (tau >= 1.3) {
        m = m2;
        d = d2;
    } else {
        // Halfway, at tau 1.1, the pair 6.0 and 3.5 gives 6 - 0.2 * 2.5 / 0.4 = 4.75.
        m = m1 + (tau - 0.9) * (m2 - m1) / 0.4;
        d = d1 + (tau - 0.9) * (d2 - d1) / 0.4;
    }
}

}  // namespace

std::int32_t HeightClass(std::int32_t ns, double ht) {
    // Both conditions must hold, so 8 storeys at 35 m fail here on height and fall to class 2.
    if (ns < 11 && ht <= 30) return 1;
    if (ns < 18 && ht <= 50) return 2;
    return 3;
}

float EtaFactor(std::int32_t storeysAboveBasement, bool modalAnalysis) {
    if (modalAnalysis) return 1.0f;
    return storeysAboveBasement <= 2 ? 1.0f : 0.85f;
}

std::int32_t CriticalStorey(double basementX, double basementY, std::int32_t selected, CriticalStoreyRules rules) {
    if (selected > 0) return selected;
    // In the default rounding mode halves go to the even number, so basement values of 0.5 and 1.5
    // both give storey 2.
    const auto x = static_cast<std::int32_t>(std::nearbyint(basementX + 1));
    const auto y = static_cast<std::int32_t>(std::nearbyint(basementY + 1));
    return rules.LowerGoverns ? std::min(x, y) : std::max(x, y);
}

double StoreyLimitShare(double q) {
    if (q < 0.1) return 0.35;
    // Meets both neighbours without a jump: 0.35 at 0.1 and 0 at 0.65, with 0.175 at 0.375.
    if (q <= 0.65) return (0.65 - q) * 0.35 / 0.55;
    return 0;
}

void TakeStoreyDrift(LargestDrift& largest, std::int32_t storey, double driftX, double driftY, float limit) {
    for (const double drift : {driftX, driftY}) {
        // The drift is narrowed before comparing because Ratio is stored as float; otherwise the
        // same double could count as larger than its own rounded copy and move the storey.
        if (static_cast<float>(drift) > largest.Ratio) {
            largest.Ratio = static_cast<float>(drift);
            largest.Storey = storey;
            largest.Limit = limit;
        }
    }
}

std::int32_t ColumnRiskClass(double r, std::int32_t confined) {
    // Confinement improves the class by one in the outer bands only; from 0.7 to below 1.1 it
    // changes nothing.
    if (r < 0.7) return confined == 1 ? 1 : 2;
    if (r < 1.1) return 2;
    return confined == 1 ? 2 : 3;
}

std::int32_t WallLikeRiskClass(double hwOverLw, double veOverVr) { return hwOverLw >= 2 && veOverVr < 1 ? 1 : 2; }

RiskLimits ColumnRiskLimits(std::int32_t riskClass, double nu, double rho) {
    RiskLimits l;
    if (riskClass == 1) {
        if (nu <= 0.1) {
            l = {5.0, 0.035};
        } else if (nu >= 0.6) {
            l = {2.5, 0.0125};
        } else {
            // At nu 0.35 this gives 5 - 0.25 * 2.5 / 0.5 = 3.75, and the drift limit becomes
            // 0.02375.
            l.MomentLimit = 5 - (nu - 0.1) * 2.5 / 0.5;
            l.DriftLimit = 0.035 - (nu - 0.1) * 0.0225 / 0.5;
        }
        return l;
    }
    if (riskClass == 2) {
        RiskLimits low, high;  // at n = 0.1 and at n = 0.6
        if (rho <= 0.0005) {
            low = {2.0, 0.01};
            high = {1.0, 0.005};
        } else if (rho >= 0.006) {
            low = {5.0, 0.03};
            high = {2.5, 0.0075};
        } else {
            // f runs from 0 to 1 across the rho range. At rho 0.00325 it is 0.5, giving low {3.5,
            // 0.02} and high {1.75, 0.00625}; nu 0.35 then lands midway, at 2.625 and 0.013125.
            const double f = (rho - 0.0005) / 0.0055;
            low = {2 + 3 * f, 0.01 + 0.02 * f};
            high = {1 + 1.5 * f, 0.005 + 0.0025 * f};
        }
        if (nu <= 0.1) return low;
        if (nu >= 0.6) return high;
        const double share = (nu - 0.1) / 0.5;
        return {Between(low.MomentLimit, high.MomentLimit, share), Between(low.DriftLimit, high.DriftLimit, share)};
    }
    // Every class other than 1 and 2 gets the lowest class 2 corner, whatever nu and rho are.
    return {1.0, 0.005};
}

void WallRiskLimitsLowAxial(double tau, std::int32_t flag, double& m, double& d) {
    if (flag == 1) ByShear(tau, 6.0, 0.03, 3.5, 0.015, m, d);
    else ByShear(tau, 4.0, 0.015, 2.0, 0.0075, m, d);
}

void WallRiskLimitsHighAxial(double tau, std::int32_t flag, double& m, double& d) {
    if (flag == 1) ByShear(tau, 3.5, 0.02, 2.0, 0.01, m, d);
    else ByShear(tau, 2.0, 0.01, 1.5, 0.005, m, d);
}

RiskLimits WallLikeRiskLimits(std::int32_t riskClass, double nu, double tau, std::int32_t flag) {
    RiskLimits l;
    if (riskClass == 1) {
        if (nu <= 0.1) {
            WallRiskLimitsLowAxial(tau, flag, l.MomentLimit, l.DriftLimit);
        } else if (nu > 0.25) {
            WallRiskLimitsHighAxial(tau, flag, l.MomentLimit, l.DriftLimit);
        } else {
            RiskLimits low, high;
            WallRiskLimitsLowAxial(tau, flag, low.MomentLimit, low.DriftLimit);
            WallRiskLimitsHighAxial(tau, flag, high.MomentLimit, high.DriftLimit);
            // With flag 1 and tau up to 0.9, nu 0.175 gives share 0.5 and so 4.75 and 0.025. At nu
            // 0.25 the share reaches 1, which joins the high-axial table without a step.
            const double share = (nu - 0.1) / 0.15;
            l = {Between(low.MomentLimit, high.MomentLimit, share), Between(low.DriftLimit, high.DriftLimit, share)};
        }
        return l;
    }
    // Outside class 1 neither nu nor flag has any effect.
    ByShear(tau, 4.0, 0.02, 2.0, 0.01, l.MomentLimit, l.DriftLimit);
    return l;
}

double GuardedCapacityMoment(double md, double mr) {
    if (mr != 0) return mr;
    // A demand of 25 gives 2.5, so the ratio comes out as 10; without demand the 1 keeps the
    // caller's division from being 0 / 0.
    return md > 0 ? md / 10 : 1.0;
}

InfillWallValues InfillWallAreas(double length, double height, double thickness, double openingArea, bool inFrame) {
    InfillWallValues v;
    v.Ab = openingArea;
    v.Aw = length * height / 100;
    // An empty wall would divide by zero below. Setting both areas to 0.01 makes the opening ratio
    // 1, well over 0.05, so the wall can't count as effective.
    if (v.Aw == 0) {
        v.Aw = 0.01;
        v.Ab = 0.01;
    }
    v.A = length * thickness / 100;
    v.Rd = common::Hypot(100 * length, height);
    // The thickness test must stay first, as it guards the division. A 5 m by 300 cm wall has Rd
    // of about 583, so a thickness of 20 gives 29.2 and passes the slenderness limit.
    v.Effective = thickness > 0 && v.Rd / thickness <= 40 && v.Ab / v.Aw <= 0.05 && inFrame;
    return v;
}

}  // namespace engineering::risk
