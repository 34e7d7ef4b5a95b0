/*
 * Computes the separate quantities of a masonry wall assessment as plain functions that keep no
 * state between calls. Small rule structs select between report variants, so one formula serves
 * them all. SlenderFactor picks one of the three slenderness curves, and RiskShearCapacityOf takes
 * its cracking factor from CrackingBeta; the other routines take what they need as arguments.
 * Several comparisons are made in single precision on purpose of matching a float limit, so
 * changing a type can move a value lying exactly on a boundary.
 */
#include "engineering/masonry/masonry_wall_values.h"

#include <cmath>

#include "platform/rt/convert.h"

namespace engineering::masonry {

namespace {

// Eta by Hd/t: entry i belongs to Hd/t = 2 i + 4; entry 11 repeats entry 10.
constexpr double EtaTable[12] = {0, 1, 0.95, 0.89, 0.84, 0.78, 0.73, 0.67, 0.62, 0.56, 0.51, 0.51};

// Kept as a float because the ratios compared with it are floats: a ratio of 0.35 equals it
// exactly, which makes the storey risky but not the building.
constexpr float RiskLimit = 0.35f;

}  // namespace

float MasonryBehaviourFactor(int seismicCode, bool riskRules, float rx, const BehaviourFactorRules& rules) {
    if (seismicCode <= 5) return 2.0f;
    if (seismicCode == 6 || seismicCode == 8 || (rules.Asce7TakesAnalysisFactor && seismicCode == 9)) return riskRules ? 1.0f : rx;
    return riskRules ? 1.0f : 2.5f;
}

double EquivalentTopForce(double vt, int storeys) { return 0.0075 * storeys * vt; }

double EquivalentStoreyForce(double vt, double ft, double wiHi, double sumWiHi, bool topRow, const EquivalentLoadRules& rules) {
    if (sumWiHi == 0) return 0;
    if (!rules.TopForceAtTopRow) return vt * wiHi / sumWiHi;
    return (vt - ft) * wiHi / sumWiHi + (topRow ? ft : 0);
}

MinimumSegmentLengths MinimumSegmentLengthsOf(double ao) { return ao > 0.25 ? MinimumSegmentLengths{150, 100} : MinimumSegmentLengths{100, 80}; }

double SegmentArea(double bw, double bc, double lw, bool endFactor) {
    // Dividing by 10000 turns cm2 into m2: bw 30, bc 5 and lw 100 give (30 + 25) * 100 / 10000 =
    // 0.55.
    const double a = (bw + 5 * bc) * lw / 10000;
    return endFactor ? a * 1.2 : a;
}

double PierStiffness(double h, double e, double lw, double t, double a, bool riskRules) {
    if (e == 0) e = 100000;
    const double g = 0.4 * e;
    const double inertia = lw * lw * lw * t / 1e8;
    const double bending = h * h * h / (12 * e * inertia);
    const double shear = riskRules ? 1.2 * h / (g * a) : h / (1.2 * g * a);
    // Bending and shear are displacements per unit force, so they are added before the sum is
    // inverted.
    return 1 / (bending + shear);
}

double AreaOverHeight(double a, double hs) { return 100 * a / hs; }

double SlendernessCa(double hdt) {
    if (hdt < 6) return 1;
    // Linear between the two ends: Hd/t = 15 gives 1 - 9 * 0.49 / 18 = 0.755.
    if (hdt <= 24) return 1 - (hdt - 6) * 0.49 / 18;
    return 0.51;
}

double SlendernessLambda(double hdt) {
    if (hdt <= 6) return 1;
    if (hdt <= 10) return 0.8;
    if (hdt <= 15) return 0.7;
    return 0;
}

double SlendernessEta(double hdt) {
    if (hdt <= 6) return 1;
    if (hdt >= 24) return 0.51;
    // Hd/t = 9 gives 2.5, which rounds to the even 2, and the next line yields 0.95 + (9 - 8) *
    // (0.89 - 0.95) / 2 = 0.92. The early returns keep q within 1 to 10; q reaches 10 at Hd/t =
    // 23, and reading q + 1 then needs the repeated last entry.
    const int q = static_cast<int>(rt::RoundEven((std::floor(hdt) - 4) / 2));
    return EtaTable[q] + (hdt - (2 * q + 4)) * (EtaTable[q + 1] - EtaTable[q]) / 2;
}

double SlenderFactor(int seismicCode, bool riskRulesTbdy, double hdt, bool slabsOnBothSides, SlendernessRules rules) {
    const bool newer = seismicCode == 6 || seismicCode == 8 || (seismicCode == 9 && rules.NinthCodeTakesNewerFactors);
    if (!newer) return SlendernessCa(hdt);
    if (riskRulesTbdy) return SlendernessEta(hdt);
    // Slabs on both sides can move a wall to a better step: Hd/t = 8 becomes 6 and keeps the full
    // factor 1 instead of 0.8.
    return SlendernessLambda(hdt * (slabsOnBothSides ? 0.75 : 1.0));
}

double SlendernessLimit(bool lowLimits, double sd1, bool diaphragmReduced) {
    const float s = static_cast<float>(sd1);
    // An sd1 of exactly 0.25 stays in the first band, while 0.4 already falls in the last. With
    // the low limits, 0.3 gives 20, or 11 on a reduced diaphragm.
    const int band = s <= 0.25f ? 0 : s < 0.4f ? 1 : 2;
    const double low[3] = {25, 20, 16}, high[3] = {21, 15, 11};
    const double limit = lowLimits ? low[band] : high[band];
    return diaphragmReduced ? limit * 0.55 : limit;
}

std::int32_t RequiredConcreteThickness(double bc, double shortfall, double fctd, double lw) {
    // A shortfall of 2 t with bc 5, fctd 10 and lw 100 needs 5 + 2000 / 1000 + 1 = 8 cm. Both fctd
    // and lw must be nonzero.
    const std::int32_t t = static_cast<std::int32_t>(rt::RoundEven(bc + shortfall * 1000 / (fctd * lw) + 1));
    return t < 5 ? 5 : t;
}

double CrackingBeta(double ratio, const RiskShearRules& rules) {
    // The float nearest to 2/3 lies slightly above the double, so a double ratio of exactly 2/3
    // fails the comparison and takes the floor.
    const float third = static_cast<float>(2.0 / 3);
    if (ratio >= 1) return 1;
    if (ratio >= third) return ratio;
    return rules.SingleBetaFloor ? static_cast<double>(third) : 2.0 / 3;
}

RiskShearCapacity RiskShearCapacityOf(double tauEm, double fdc, double fm, double sigma, double t, double ld,
                                      double hd, const RiskShearRules& rules) {
    RiskShearCapacity c;
    const double r = hd != 0 ? ld / hd : 0;
    c.Beta = CrackingBeta(r, rules);
    c.Vk = tauEm * t * ld / 1000;
    c.HasVdc = fdc != 0;
    if (c.HasVdc) {
        const double cut = 1 + sigma / fdc;
        // A tension larger than fdc would put a negative number under the root. Clearing sigma
        // also changes Ve below, so this step has to come first: sigma -20 with fdc 10 gives a cut
        // of -1, and both capacities then use sigma 0.
        if (rules.SingleTests ? static_cast<float>(cut) < 0 : cut < 0) sigma = 0;
        c.Vdc = c.Beta * fdc * t * ld / 1000 * std::sqrt(1 + sigma / fdc);
    }
    if (hd != 0 && fm != 0) {
        c.Ve = sigma * ld * ld * t / hd * (1 - sigma / (0.8 * fm)) / 1000;
        const double least = 0.1 * fm * ld * ld * t / hd / 1000;
        if (rules.SingleTests) {
            if (static_cast<float>(least) > c.Ve) c.Ve = static_cast<float>(least);
        } else if (least > c.Ve) {
            c.Ve = least;
        }
    }
    // The strict comparisons leave a tie with the earlier candidate. With a positive Vk and a
    // height of 0, Ve is 0 and governs, so the result is limit 3 with Vr replaced by 1.0.
    c.Vr = c.Vk;
    c.Limit = 2;
    if (c.HasVdc && c.Vk > c.Vdc) c.Vr = c.Vdc, c.Limit = 1;
    if (c.Vr > c.Ve) c.Vr = c.Ve, c.Limit = 3;
    if (c.Vr == 0) c.Vr = 1.0;
    return c;
}

WallStrengthValues WallStrengthOf(const WallStrengthInputs& in, const WallStrengthRules& rules) {
    WallStrengthValues v;
    v.Ab = in.Bw * in.Lw;
    v.Fm = in.Kappa * in.ClassStrength;
    const double axial = in.Ng + in.LiveLoadFactor * in.Nq;
    v.Sigma = v.Ab != 0 ? (in.AbsoluteAxial ? std::abs(axial) : axial) * 1000 / v.Ab : 0;
    // Fm already contains kappa, so the ratio branch can apply it twice: kappa 0.9, class strength
    // 50 and ratio 0.25 give 10.125 with the rule on and 11.25 with it off.
    v.TauO = in.RowTauO > 0 ? in.Kappa * in.RowTauO : (rules.RatioTauOTimesKappa ? in.Kappa : 1.0) * in.ShearStrengthRatio * v.Fm;
    v.TauEm = in.Friction * v.Sigma + v.TauO;
    v.Ac = in.Bc * in.Lw;
    // Leaves Vcap and SumTauEm at 0, while the stresses and areas found so far are still returned.
    if (in.TooShort) return v;
    v.Vcap = (v.TauEm * v.Ab + in.Fctd * v.Ac) / 1000;
    v.SumTauEm = v.Ab + v.Ac != 0 ? (v.TauEm * v.Ab + in.Fctd * v.Ac) / (v.Ab + v.Ac) : 0;
    return v;
}

WallFrictionValues WallFrictionShearOf(const WallFrictionInputs& in, const WallFrictionRules& rules) {
    WallFrictionValues v;
    v.Sigma = in.Ab != 0 ? (in.Ng + in.LiveLoadFactor * in.Nq) * 1000 / in.Ab : 0;
    const bool row = in.MaterialClass >= 1 && in.MaterialClass <= rules.LastRowClass && in.RowTauO > 0;
    v.TauO = row ? in.RowTauO : in.ShearStrengthRatio * in.Kappa * in.ClassStrength;
    v.TauEm = in.Friction * v.Sigma + v.TauO;
    v.Vr = v.TauEm * in.Ab / 1000;
    return v;
}

double ConcreteTensileStrength(double fck, double materialFactor) { return 1.106 * std::sqrt(fck) / materialFactor; }

double WallShearShare(double V, double K, double sumK, double M, double d, double J, const WallShareRules& rules) {
    const double torsion = M * K * d / J;
    // With the magnitude rule torsion can only add to the direct share; with the sign kept it can
    // also relieve the wall.
    return V * K / sumK + (rules.TorsionMagnitude ? std::fabs(torsion) : torsion);
}

double StoreyShearRatio(double& failedShear, double seismicShear, const StoreyShearRatioRules& rules) {
    // The cap is written back to the caller's variable: 120 against a seismic shear of 100 leaves
    // 100 there and returns 1.
    if (failedShear > seismicShear) failedShear = seismicShear;
    const double r = seismicShear > 0 ? failedShear / seismicShear : 0;
    return rules.Single ? static_cast<float>(r) : r;
}

bool StoreyIsRisky(float ratio) { return ratio >= RiskLimit; }
bool BuildingIsRisky(float largestRatio) { return largestRatio > RiskLimit; }

}  // namespace engineering::masonry
