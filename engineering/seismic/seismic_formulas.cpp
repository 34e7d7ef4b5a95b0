/*
 * Evaluates spectrum shapes and related seismic rules from the values passed in. DesignSpectrum
 * chooses a branch by spectrum code, and several shapes share one pattern: a rise to the first
 * corner period, a plateau to the second and a fall beyond it. Some branches fill unset inputs in
 * the caller's SpectrumModel before using them, so the caller can keep those defaults. The later
 * functions are helpers of these branches or stand alone.
 */
#include "engineering/seismic/seismic_formulas.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/materials.h"

namespace engineering {

namespace {

double NewCodeShape(double t, double sds, double sd1) {
    // sds must not be 0. With sds 1 and sd1 0.4 the corners are 0.08 and 0.4, and t = 0.04 gives
    // 0.7.
    const double ta = 0.2 * sd1 / sds, tb = sd1 / sds;
    if (t < ta) return sds * (0.4 + 0.6 * t / ta);
    if (t <= tb) return sds;
    if (t <= 6) return sd1 / t;
    return 6 * sd1 / (t * t);
}

double Iran(double t, SpectrumModel& m) {
    // The order matters: the acceleration default feeds Ca, and both feed the second corner,
    // which, if unset, becomes 0.4 when Ca equals the acceleration.
    if (m.EffectiveAcceleration == 0) m.EffectiveAcceleration = 0.1f;
    const double a = m.EffectiveAcceleration;
    if (m.SpectrumCa == 0) m.SpectrumCa = a;
    if (m.CornerPeriodA < 0.1) m.CornerPeriodA = 0.1;
    if (m.CornerPeriodB == 0) m.CornerPeriodB = static_cast<float>(a / 2.5 / m.SpectrumCa);
    const double t0 = m.CornerPeriodA, ts = m.CornerPeriodB;
    const IranCoefficients c = IranCoefficientsOf(m.EffectiveAcceleration, m.CornerPeriodB);
    const double s0 = c.S0, s = c.S, n = IranFactorN(c, ts, t);
    if (t < t0) return n * (s0 + (s - s0 + 1) * t / t0);
    if (t <= ts) return n * (s + 1);
    return n * (s + 1) * ts / t;
}

double Snip(double t, SpectrumModel& m) {
    // A reference, so a default corner set below is stored in the caller's model.
    double& tb = m.CornerPeriodA;
    const double tc = m.CornerPeriodB;
    const int v = static_cast<int>(m.SpectrumVariant);
    if (v == 5) {
        if (tb == 0) tb = SnipDefaultCornerA(5, m.CornerPeriodB);
        if (t < tb) return std::min(1 + 15 * t, 2.2);
        if (t <= tc) return 2.2;
        return std::max(0.7 / t, 0.8);
    }
    if (v == 6) {
        if (tb == 0) tb = SnipDefaultCornerA(6, m.CornerPeriodB);
        if (t < tb) return std::min(1 + 15 * t, 2.5);
        if (t <= tc) return 2.5;
        return std::max(2.5 * std::sqrt(0.4 / t), 0.8);
    }
    // This variant has no rising branch. With tc 0.8 the floor is 1.0, reached at 2 s.
    if (v == 7) {
        if (t <= tc) return 2.5;
        return std::max(2.5 * tc / t, Snip2006Floor(m.CornerPeriodB));
    }
    if (t < tb) return std::min(1 + 15 * t, 2.5);
    if (t <= tc) return 2.5;
    return std::max(2.5 * std::sqrt(tc / t), 0.8);
}

}  // namespace

double DesignSpectrum(double t, SpectrumModel& m) {
    // The order of the tests decides: codes 0, 2, 3 and 4 win over MapSpectrum, and MapSpectrum
    // wins over seismic code 7.
    const int code = static_cast<int>(m.SpectrumCode);
    if (m.SpectrumCode == 0) {
        const double den = std::fabs(t + 0.8 - m.CornerPeriodB);
        if (den == 0) return 1;
        return std::min(1.0, 1 / den);
    }
    if (code == 3) {
        if (m.EffectiveAcceleration == 0) m.EffectiveAcceleration = 0.1f;
        const double cv = m.EffectiveAcceleration;
        if (m.SpectrumCa == 0) m.SpectrumCa = cv;
        // Both corners follow from the two coefficients: 0.4 and 0.4 give ts 0.4 and to 0.08.
        // Stored corners further off than 0.001 are overwritten to match.
        const double ca = m.SpectrumCa, ts = cv / 2.5 / ca, to = 0.2 * ts;
        if (std::fabs(m.CornerPeriodB - ts) > 0.001) m.CornerPeriodB = static_cast<float>(ts);
        if (std::fabs(m.CornerPeriodA - to) > 0.001) m.CornerPeriodA = to;
        double sa = 0;
        if (t < to) sa = ca + 1.5 * ca * t / to;
        else if (t <= ts) sa = 2.5 * ca;
        else sa = cv / t;
        return sa / cv;
    }
    if (code == 2) {
        if (m.BehaviourFactorX == 0) m.BehaviourFactorX = 5;
        if (m.DampingRatio == 0) m.DampingRatio = 0.05f;
        const double eta = EurocodeEta(m.DampingRatio);
        const double tc = m.CornerPeriodB;
        const EurocodeSoil soil = EurocodeSoilOf(m.CornerPeriodB);
        const double s = soil.S;
        if (m.CornerPeriodA == 0) m.CornerPeriodA = soil.DefaultTB;
        const double tb = m.CornerPeriodA;
        if (t < tb) return s * (1 + t / tb * (2.5 * eta - 1));
        if (t <= tc) return 2.5 * s * eta;
        // Both falling branches give the same value at 3 s; a first corner beyond tc goes straight
        // to the steeper one.
        if (tb <= tc && t <= 3.0) return 2.5 * s * eta * tc / t;
        return 2.5 * s * eta * (tc / 3) * (3 / t) * (3 / t);
    }
    if (code == 4) return Snip(t, m);
    if (code == 5 || m.MapSpectrum == 1) {
        const int level = m.GroundMotionLevel;
        double sds = 0, sd1 = 0;
        if (level >= 1 && level <= 4) {
            sds = m.Sds[level];
            sd1 = m.Sd1[level];
        }
        // Applies to a level outside 1..4 as well; these two defaults stay local and are not
        // stored in the model.
        if (sds == 0) sds = 1.0;
        if (sd1 == 0) sd1 = 0.4;
        return NewCodeShape(t, sds, sd1);
    }
    if (code == 6 || m.SeismicCode == 7) return Iran(t, m);
    const double tb = m.CornerPeriodB;
    if (m.CornerPeriodA == 0) m.CornerPeriodA = TdyDefaultCornerA(m.CornerPeriodB);
    const double ta = m.CornerPeriodA;
    if (t < ta) return 1 + 1.5 * t / ta;
    if (t <= tb) return 2.5;
    return TdyFallingBranch(tb, t);
}

double TdyDefaultCornerA(float tb) { return tb > 0.6f ? 0.2 : (tb > 0.3f ? 0.15 : 0.1); }

double TdyFallingBranch(double tb, double t) { return 2.5 * std::pow(tb / t, 0.8); }

EurocodeSoil EurocodeSoilOf(float tc) {
    if (tc > 0.6f) return {0.9, 0.2};
    if (tc > 0.4f) return {1.0, 0.15};
    return {1.0, 0.1};
}

double EurocodeEta(double dampingRatio) { return std::sqrt(7 / (2 + 100.0 * dampingRatio)); }

double SnipDefaultCornerA(int variant, float tc) {
    if (variant == 5) return tc > 0.6f ? 0.2 : (tc > 0.3f ? 0.1 : 0.08);
    if (variant == 6) return 0.1;
    return 0;
}

double Snip2006Floor(float tc) { return tc > 0.9f ? 1.2 : (tc > 0.7f ? 1.0 : 0.8); }

IranCoefficients IranCoefficientsOf(float a, float ts) {
    IranCoefficients c;
    c.S0 = ts < 0.6f ? 1.0 : (ts < 0.9f ? 1.1 : (a < 0.3f ? 1.3 : 1.1));
    c.High = a > 0.27f;
    if (c.High) c.S = ts < 0.6f ? 1.5 : 1.75;
    else c.S = ts < 0.6f ? 1.5 : (ts < 0.8f ? 1.75 : 2.25);
    return c;
}

// Rises from 1 at ts to its end value at 4 s: with High false, ts 0.4 and t 2.2 it is 1.2.
double IranFactorN(const IranCoefficients& c, double ts, double t) {
    if (t <= ts) return 1;
    if (t < 4) return (c.High ? 0.7 : 0.4) * (t - ts) / (4 - ts) + 1;
    return c.High ? 1.7 : 1.4;
}

// Rows are (value, period) with periods rising. Rows (1, 0) and (2.5, 0.1) give 1.75 at 0.05;
// fewer than two rows leave found false.
double InterpolateSpectrum(const std::vector<std::pair<double, double>>& rows, double t, bool& found) {
    found = false;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const auto& [v0, p0] = rows[i - 1];
        const auto& [v1, p1] = rows[i];
        if (t <= p1) {
            found = true;
            if (p1 == p0) return v1;
            return v0 + (t - p0) * (v1 - v0) / (p1 - p0);
        }
    }
    return 0;
}

float Dd3SpectralAcceleration(double t, SpectrumModel& m) {
    // Level 3 values of 0 are derived from level 2 and stored: 1.15 gives 0.5.
    if (m.Sds[3] == 0) m.Sds[3] = m.Sds[2] / 2.3f;
    if (m.Sd1[3] == 0) m.Sd1[3] = m.Sd1[2] / 3.0f;
    const double sds = m.Sds[3], sd1 = m.Sd1[3];
    if (sds == 0) return 0.2f;  // no shape without Sds
    const float sa = static_cast<float>(NewCodeShape(t, sds, sd1));
    return sa == 0 ? 0.2f : sa;
}

// Grows from 1.5 at t = 0 to r at ta: r 8 at half of ta gives 4.75.
ReductionFactor ReductionFactorTdy(double r, double t, double ta) {
    if (t < ta) return {1.5 + (r - 1.5) * t / ta, 1};
    return {r, 0};
}

ReductionFactor ReductionFactorNewCode(double r, double importance, double d, double t, double tb) {
    if (t <= tb) return {(r / importance - d) * t / tb + d, 1};
    return {r / importance, 2};
}

// Caps t at factor x t1: 1.4 and 0.5 turn 0.9 into 0.7 and report true.
PeriodLimit LimitPeriod(double factor, double t1, double t) {
    const double limit = factor * t1;
    if (limit < t) return {limit, true};
    return {t, false};
}

bool IsTopStoreyRow(double level, float baseLevelX, float topLevel, int linkAbove) {
    // The level is narrowed to float as topLevel is one; compared as a double it could fall just
    // below the same level.
    return level > baseLevelX + 0.1 && (static_cast<float>(level) >= topLevel || linkAbove == 0);
}

double WallRulePeriodFactor(int newCodeFlag, int seismicCodeNumber, float zone) {
    if (newCodeFlag == 1) return 1.4;
    if (seismicCodeNumber == 3) return zone > 0.15f ? 1.4 : 1.3;
    return 0;
}

// The caller has to look at valid, since 0 is also the result for no displacement.
double SeismicAmplitude(double dispA, double dispB, double height, bool& valid) {
    valid = height != 0;
    if (!valid) return 0;
    return std::max(std::fabs(dispA), std::fabs(dispB)) / height;
}

double MinimumBaseShear004(double f, double s, double weight, double unit) { return unit * 0.04 * f * s * weight; }

}  // namespace engineering

namespace engineering {

// A material factor of 0 gives 0 instead of a division by zero.
double WallTensileStrength(double concreteClass) {
    const double gamma = common::MaterialFactor(5);
    return gamma != 0 ? 11 * std::sqrt(common::ConcreteStrength(concreteClass)) / gamma : 0;
}

}  // namespace engineering
