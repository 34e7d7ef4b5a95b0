/*
 * Computes shear capacities, demands and checks by plain arithmetic on the values passed in, with
 * no state kept between calls. The column and wall routines both settle the tie spacing first,
 * build the concrete and tie shares with it, and then take the same upper limit. The case routines
 * turn load effects into a demand Ve, which the brittleness test sets against the Vr and Vmax of a
 * capacity result.
 */
#include "engineering/capacity/ratio_row_shear.h"

#include <algorithm>
#include <cmath>

namespace engineering {

namespace {

constexpr double BarArea = 0.00785;  // cm² per mm² of φ²

// Under the new-code rule fc plays no part: the class strength goes from kgf/cm² to MPa (/10) and
// back (10.197), so 250 with Ac 1000 gives about 43.3 t.
double ShearLimit(double Ac, double fc, double classStrength, const RatioShearRules& rules) {
    if (rules.NewCodeShearLimit) return 0.85 * 10.197 * std::sqrt(std::max(0.0, classStrength) / 10.0) * Ac / 1000;
    return 0.22 * Ac * fc / 1000;
}

}  // namespace

// The picks part ways when first is 0 and second is 10: FirstElseSecond returns 10, the other two
// return `missing`. Callers divide by the result, so `missing` must not be 0.
double RatioTieSpacing(double first, double second, TieSpacingPick pick, double missing) {
    double s = first;
    switch (pick) {
        case TieSpacingPick::SmallerWhenSecondSet:
            if (second >= 1) s = std::min(first, second);
            break;
        case TieSpacingPick::SecondWhenCloser:
            if (second > 0 && second < first) s = second;
            break;
        case TieSpacingPick::FirstElseSecond:
            if (s == 0) s = second;
            break;
    }
    return s == 0 ? missing : s;
}

void ExistingColumnTieLegs(double b, double h, int orientation, int tieCode, const RatioShearRules& rules, double& legsX,
                           double& legsY) {
    if (rules.TieCodeZeroKeepsLegs && tieCode <= 0) return;
    // Code 23 gives tens 2 and units 3, so b < h takes 8 legs in X and 6 in Y; a hundreds digit is
    // dropped.
    const int tens = tieCode / 10 % 10, units = tieCode % 10;
    if (b < h || (b == h && orientation == 2)) {
        legsX = 2 + 2 * units;
        legsY = 2 + 2 * tens;
    } else if (b > h || (b == h && orientation == 1)) {
        legsX = 2 + 2 * tens;
        legsY = 2 + 2 * units;
    } else {
        legsX = legsY = 2;
    }
}

RatioShearTerms ColumnRatioShear(const ColumnRatioShearInput& in, const RatioShearRules& rules) {
    RatioShearTerms t;
    t.LegsX = in.LegsX;
    t.LegsY = in.LegsY;
    const double s = RatioTieSpacing(in.Spacing, in.Spacing2, rules.Spacing, 25);
    const double bar = BarArea * in.TieDiameter * in.TieDiameter;
    if (!in.Plain) {
        t.VwX = in.TieFactor * in.LegsX * bar * in.bX * in.fyw / s / 1000;
        t.VwY = in.TieFactor * in.LegsY * bar * in.bY * in.fyw / s / 1000;
    }
    t.Vc = in.Ac != 0 ? (1 + 0.7 * (in.NG + in.NQ) / in.Ac) * 0.65 * in.fct * in.Ac / 1000 : 0.0;
    const double share = in.WallLike ? 1.0 : 0.8;
    t.VrX = (share * t.Vc + t.VwX) * in.Knowledge;
    t.VrY = (share * t.Vc + t.VwY) * in.Knowledge;
    t.Vmax = ShearLimit(in.Ac, in.fc, in.ClassStrength, rules);
    return t;
}

RatioShearTerms WallRatioShear(const WallRatioShearInput& in, const RatioShearRules& rules) {
    RatioShearTerms t;
    const double phi = std::max(in.TieDiameter, 6.0);
    const double s = RatioTieSpacing(in.Spacing, in.Spacing2, rules.Spacing, 20);
    // One leg count is replaced and the other keeps its default 2: dX 200, dY 25 and φ 8 give
    // LegsY = floor(200 / 20) + 1 = 11.
    if (in.dX > in.dY) t.LegsY = std::floor(in.dX / (2.5 * phi)) + 1;
    else t.LegsX = std::floor(in.dY / (2.5 * phi)) + 1;
    const double bar = BarArea * phi * phi;
    t.VwX = in.TieFactor * t.LegsX * bar * in.dX * in.fyw / s / 1000;
    t.VwY = in.TieFactor * t.LegsY * bar * in.dY * in.fyw / s / 1000;
    t.Vc = 0.65 * in.fct * in.Ac / 1000;
    t.VrX = (t.Vc + t.VwX) * in.Knowledge;
    t.VrY = (t.Vc + t.VwY) * in.Knowledge;
    t.Vmax = ShearLimit(in.Ac, in.fc, in.ClassStrength, rules);
    return t;
}

double CaseDesignShear(double VG, double VQ, double n, double sign, double loadFactor, double VE) {
    return std::fabs(VG + n * VQ + sign * loadFactor * VE);
}

ColumnCaseShear ColumnCaseDesignShear(double beamShare, double VG, double VQ, double n, double sign, double loadFactor,
                                      double VE, bool wallDirection, double beta) {
    ColumnCaseShear out;
    out.Vd = CaseDesignShear(VG, VQ, n, sign, loadFactor, VE);
    // beta scales the whole sum here, but only the VE term in WallCaseDesignShear. With VG 10, VQ
    // 5, n 0.3, VE 20, sign and factor 1 and beta 1.5, this demand is 32.25, cut to Vd 31.5; the
    // wall's is 26.5.
    const double demand = wallDirection ? std::fabs(0.5 * sign * loadFactor * VE + VG + n * VQ) * beta : beamShare;
    out.Ve = std::min(demand, out.Vd);
    return out;
}

double WallCaseDesignShear(double VG, double VQ, double n, double sign, double loadFactor, double VE, double beta) {
    return std::min(std::fabs(0.5 * sign * loadFactor * VE * beta + VG + n * VQ), CaseDesignShear(VG, VQ, n, sign, loadFactor, VE));
}

RatioStresses CaseStressRatios(double N, double Ve, double Ac, double fc, double fct) {
    RatioStresses r;
    if (Ac != 0 && fc != 0) r.Axial = 1000 * N / Ac / fc;
    if (Ac != 0 && fct != 0) r.Shear = 1000 * Ve / Ac / fct;
    return r;
}

bool CaseShearBrittle(double Ve, double Vr, double Vmax) { return Ve >= Vmax || Ve > Vr; }

}  // namespace engineering
